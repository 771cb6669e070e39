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
        // Every tense of a verb said often, but no future subjunctive and
        // no "vos" forms that read as misspelt "tú" forms.
        {"es", "cosen", true},
        {"es", "tendia", true},
        {"es", "atendi", true},
        {"es", "amaron", true},
        {"es", "dejares", false},
        {"es", "fueres", false},
        {"es", "pensa", false},
        // Past subjunctives of rare verbs that read as doubled plurals, and
        // plurals that the dictionary makes of plurals or invariable words.
        {"es", "fosases", false},
        {"es", "gafases", false},
        {"es", "buzoses", false},
        {"es", "aliases", false},
        // Feminines and plurals of words said often; everyday words added
        // by hand bring their forms.
        {"es", "cinica", true},
        {"es", "aptas", true},
        {"es", "tejas", true},
        {"es", "ocres", true},
        {"es", "lijas", true},
        {"es", "aso", true},
        {"es", "peora", false},
        {"es", "veer", false},
        // Every form of a vulgar verb, and vulgar nouns.
        {"es", "jodiste", false},
        {"es", "joderte", false},
        {"es", "follen", false},
        {"es", "cagases", false},
        {"es", "mearas", false},
        {"es", "putada", false},
        {"es", "boludo", false},
        {"es", "tetas", false},
        {"es", "folleto", true},
        {"es", "escogi", true},
    };
    std::map<std::string, std::set<std::string>> lists;
    for (const auto& c : cases) {
        auto [list, added] = lists.try_emplace(c.language);
        if (added) list->second = listWords(c.language);
        EXPECT_EQ(list->second.count(c.word) == 1, c.listed) << c.language << " " << c.word;
    }
}

}  // namespace
