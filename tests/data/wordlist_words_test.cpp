// Words whose presence or absence a reader of the language checked in the
// shipped German, Italian, French and Spanish lists: names, vulgar words,
// forms only ever written and verse forms stay out; everyday words the
// sources missed stay in. A change to the generator or its sources that
// brings one back fails here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "support/testutil.h"

namespace {

std::set<std::string> listWords(const std::string& language) {
    std::istringstream stream(readFile(WT_SOURCE_DIR "/data/i18n/" + language + "/wordlist.txt"));
    std::set<std::string> words;
    for (std::string word; stream >> word;) words.insert(word);
    return words;
}

TEST(WordListWords, ReviewedWordsAreInOrOut) {
    const struct {
        const char* language;
        const char* word;
        bool listed;
    } cases[] = {
        // Names that hunspell flags like nouns, and brands.
        {"de", "isar", false},
        {"de", "elbe", false},
        {"de", "sri", false},
        {"de", "ukraine", false},
        {"de", "nepal", false},
        {"de", "london", false},
        {"de", "opel", false},
        {"de", "schweiz", false},
        // Nouns that hunspell flags like names.
        {"de", "abo", true},
        {"de", "lok", true},
        {"de", "uni", true},
        {"de", "nacken", true},
        {"de", "tofu", true},
        // Vulgar seeds.
        {"de", "bumsten", false},
        {"de", "kotzten", false},
        // Forms only ever written: subordinate clause, subjunctive, "ihr".
        {"de", "umgosst", false},
        {"de", "aufhobt", false},
        {"de", "stakest", false},
        {"de", "hobt", false},
        // ... while the forms a player says stay.
        {"de", "hob", true},
        {"de", "warst", true},
        {"de", "waere", true},
        {"de", "sagtest", true},
        // Bare imperatives and du forms of rare verbs stay out, those of
        // everyday verbs and words spelt like a rare verb's form stay in.
        {"de", "zermalm", false},
        {"de", "raffst", false},
        {"de", "blichst", false},
        {"de", "komm", true},
        {"de", "gib", true},
        {"de", "gehst", true},
        {"de", "liest", true},
        {"de", "weil", true},
        {"de", "statt", true},
        // Verse forms, archaic words, slurs.
        {"it", "cuor", false},
        {"it", "onor", false},
        {"it", "suon", false},
        {"it", "iosa", false},
        {"it", "staio", false},
        {"it", "zingaro", false},
        {"it", "culo", false},
        {"it", "virasti", false},
        {"it", "temei", false},
        // Everyday words and loans.
        {"it", "bici", true},
        {"it", "sauna", true},
        {"it", "tram", true},
        {"it", "film", true},
        {"it", "per", true},
        {"it", "antenne", true},
        {"it", "stop", true},
        // English words and names that French films say, rare words.
        {"fr", "and", false},
        {"fr", "love", false},
        {"fr", "bernard", false},
        {"fr", "dallas", false},
        {"fr", "mye", false},
        {"fr", "brettes", false},
        // Vulgar words and slurs.
        {"fr", "putain", false},
        {"fr", "connard", false},
        {"fr", "petasse", false},
        {"fr", "pede", false},
        // Written tenses: the passé simple's "nous" and the imperfect
        // subjunctive, while the nouns spelt like them stay.
        {"fr", "aimames", false},
        {"fr", "eussent", false},
        {"fr", "contrat", true},
        {"fr", "soldat", true},
        {"fr", "vins", true},
        // Folded letters, the forms of words said often and everyday words
        // the sources miss.
        {"fr", "coeur", true},
        {"fr", "garcon", true},
        {"fr", "naif", true},
        {"fr", "mangea", true},
        {"fr", "maisons", true},
        {"fr", "bleues", true},
        {"fr", "beret", true},
        {"fr", "mesange", true},
        // English words, units and names films say: hunspell-fr leaves
        // them out or spells them with a capital, but for words whose
        // ordinary sense comes first.
        {"fr", "food", false},
        {"fr", "eye", false},
        {"fr", "tee", false},
        {"fr", "weber", false},
        {"fr", "martin", false},
        {"fr", "japon", false},
        {"fr", "laura", false},
        {"fr", "pierre", true},
        {"fr", "rose", true},
        // Forms that read as mistakes: verbs said in the infinitive only,
        // the doubled i, a participle's feminine the verb never takes,
        // plurals of words that have none.
        {"fr", "closiez", false},
        {"fr", "promeus", false},
        {"fr", "fris", false},
        {"fr", "niiez", false},
        {"fr", "erree", false},
        {"fr", "bels", false},
        {"fr", "aucunes", false},
        // Every spoken form of a verb said in films, and verbs and nouns
        // they seldom say.
        {"fr", "sniffe", true},
        {"fr", "suons", true},
        {"fr", "revis", true},
        {"fr", "tisse", true},
        {"fr", "aerez", true},
        {"fr", "radote", true},
        {"fr", "repu", true},
        {"fr", "buee", true},
        {"fr", "otite", true},
        {"fr", "cil", true},
        // Every form of a vulgar verb or noun, while the ordinary words
        // spelt like one stay.
        {"fr", "foutu", false},
        {"fr", "baisait", false},
        {"fr", "pisses", false},
        {"fr", "bordels", false},
        {"fr", "catins", false},
        {"fr", "cocues", false},
        {"fr", "fous", true},
        {"fr", "gerbe", true},
        {"fr", "baiser", true},
        {"fr", "pet", true},
        {"fr", "foutres", false},
        // English words players call English, while the loans in daily
        // use stay; rare short words.
        {"fr", "green", false},
        {"fr", "fulls", false},
        {"fr", "parking", true},
        {"fr", "ticket", true},
        {"fr", "tao", false},
        {"fr", "ais", false},
        // The passé simple's je and tu of a verb only, a plural in s of a
        // word whose plural takes an x, and at a seed's length the nous
        // and vous forms of a rare verb, while those of a frequent verb
        // and plurals in s of nouns stay.
        {"fr", "fis", false},
        {"fr", "chumes", false},
        {"fr", "feus", false},
        {"fr", "souliez", false},
        {"fr", "parliez", true},
        {"fr", "soles", true},
        {"fr", "jeux", true},
        // Every form of a verb whose forms films show too few of, and
        // everyday nouns.
        {"fr", "optera", true},
        {"fr", "brodait", true},
        {"fr", "omet", true},
        {"fr", "verrues", true},
        {"fr", "bottine", true},
        // Verbs films say only in forms that are other words too, with
        // every spoken form; the agreed participle of a verb that takes
        // avoir and no object is out, that of one with an object stays.
        {"fr", "pelee", true},
        {"fr", "mimer", true},
        {"fr", "huees", true},
        {"fr", "erige", true},
        {"fr", "perie", false},
        {"fr", "nagee", false},
        {"fr", "bondis", true},
        {"fr", "tus", true},
        {"fr", "relief", true},
        {"fr", "laics", true},
        {"fr", "galet", true},
        // Technical words and names among the short words, groping slang
        // while the ball of wool stays.
        {"fr", "aoute", false},
        {"fr", "murex", false},
        {"fr", "xiang", false},
        {"fr", "pelotee", false},
        {"fr", "pelote", true},
        {"fr", "porno", false},
        // Names and abbreviations that hunspell spells lower-case, vulgar
        // words and slurs.
        {"es", "juan", false},
        {"es", "maria", false},
        {"es", "etc", false},
        {"es", "puta", false},
        {"es", "cabron", false},
        {"es", "maricon", false},
        // The future subjunctive is spelt but never said; nouns in -r take
        // their plural.
        {"es", "mojares", false},
        {"es", "mujeres", true},
        {"es", "lugares", true},
        // Folded letters, verb forms and nouns said less often.
        {"es", "ano", true},
        {"es", "manana", true},
        {"es", "ciguena", true},
        {"es", "camion", true},
        {"es", "comemos", true},
        {"es", "apio", true},
        {"es", "flan", true},
    };
    std::map<std::string, std::set<std::string>> lists;
    for (const auto& c : cases) {
        auto [list, added] = lists.try_emplace(c.language);
        if (added) list->second = listWords(c.language);
        EXPECT_EQ(list->second.count(c.word) == 1, c.listed) << c.language << " " << c.word;
    }
}

}  // namespace
