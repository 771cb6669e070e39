// Words whose presence or absence a reader of the language checked in the
// shipped lists: names, vulgar words in every form, misspellings, forms
// only ever written, rare seeds and verse forms stay out; everyday words
// the sources missed stay in. A change to the generator or its sources that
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
        {"de", "stobt", false},
        {"de", "holtet", false},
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
        // Seeds no player knows: a seven-letter word must be frequent.
        {"de", "kubiere", false},
        {"de", "zitrate", false},
        {"de", "markens", false},
        {"de", "brevier", false},
        {"de", "fenster", true},
        {"de", "polizei", true},
        // A noun ending in s, sch, x or z takes -es in the genitive.
        {"de", "tischs", false},
        {"de", "kitschs", false},
        {"de", "buschs", false},
        {"de", "fischs", false},
        {"de", "tisch", true},
        {"de", "kitsch", true},
        // Vulgar verbs and nouns are out in every form.
        {"de", "furz", false},
        {"de", "furzen", false},
        {"de", "furzte", false},
        {"de", "gefurzt", false},
        {"de", "schiss", false},
        {"de", "abkackt", false},
        {"de", "voegle", false},
        {"de", "voegelt", false},
        {"de", "pimmeln", false},
        {"de", "voegel", true},
        {"it", "tetta", false},
        {"it", "tette", false},
        {"it", "peto", false},
        {"it", "peti", false},
        {"it", "culetto", false},
        {"it", "tetto", true},
        {"it", "culla", true},
        {"en_GB", "fuckers", false},
        {"en_US", "shitting", false},
        // Scatological and profane slang in every form, slang for a sexual
        // sense and forms read as a slur; a word with an ordinary main sense
        // stays.
        {"en_GB", "crap", false},
        {"en_US", "farted", false},
        {"en_GB", "poo", false},
        {"en_US", "pooped", false},
        {"en_GB", "peeing", false},
        {"en_US", "goddamn", false},
        {"en_GB", "sodding", false},
        {"en_US", "fagging", false},
        {"en_GB", "fagged", false},
        {"en_US", "queers", false},
        {"en_GB", "hookers", false},
        {"en_US", "kinky", false},
        {"en_US", "craps", true},
        {"en_GB", "sod", true},
        {"en_US", "queer", true},
        {"en_GB", "peer", true},
        // Misspellings that only one noun list holds.
        {"it", "sopresa", false},
        {"it", "messagi", false},
        {"it", "villagi", false},
        {"it", "pioggie", false},
        {"it", "orgine", false},
        {"it", "rifuto", false},
        {"it", "origine", true},
        {"it", "rifiuto", true},
        {"it", "piogge", true},
        // An Italian seed a player knows; "arrosso" is bookish.
        {"it", "arrosso", false},
        // Loans ending in a consonant, plurals spelt like a literary verb
        // form, everyday words and verb forms the sources missed.
        {"it", "tic", true},
        {"it", "bit", true},
        {"it", "fon", true},
        {"it", "tir", true},
        {"it", "alt", true},
        {"it", "notai", true},
        {"it", "orca", true},
        {"it", "papale", true},
        {"it", "innato", true},
        {"it", "tonica", true},
        {"it", "ovari", true},
        {"it", "abaco", true},
        {"it", "aloe", true},
        {"it", "opale", true},
        {"it", "davi", true},
        // Each country's spellings in its own list only.
        {"en_GB", "instill", false},
        {"en_GB", "gotten", false},
        {"en_GB", "sabre", true},
        {"en_US", "sabre", false},
        {"en_US", "wilful", false},
        {"en_US", "instill", true},
        {"en_GB", "rouble", true},
        {"en_US", "ruble", true},
        {"en_GB", "colour", true},
        {"en_GB", "color", false},
        {"en_US", "colour", false},
        {"en_US", "color", true},
        {"en_GB", "centre", true},
        {"en_US", "centre", false},
        {"en_GB", "realize", false},
        {"en_US", "realise", false},
        {"en_GB", "rumours", true},
        {"en_US", "rumours", false},
        {"en_US", "instils", false},
        {"en_US", "aeon", false},
        {"en_US", "sombre", false},
        {"en_US", "mollusc", false},
        {"en_GB", "vise", false},
        {"en_GB", "likable", false},
        {"en_GB", "dike", false},
        {"en_GB", "fetus", false},
        {"en_GB", "fetal", false},
        {"en_GB", "foetal", true},
        {"en_US", "fetal", true},
        {"en_GB", "kabob", false},
        {"en_GB", "kebab", true},
        {"en_GB", "lite", false},
        {"en_US", "lite", true},
        {"en_GB", "mommy", false},
        {"en_US", "mommy", true},
        {"en_GB", "catsup", false},
        {"en_US", "whilst", false},
        {"en_GB", "whilst", true},
        {"en_US", "tonne", false},
        {"en_US", "tonnes", false},
        {"en_GB", "tonne", true},
        {"en_GB", "pita", false},
        {"en_GB", "pitta", true},
        {"en_US", "pita", true},
        {"en_US", "warder", false},
        {"en_GB", "warder", true},
        {"en_GB", "funfair", true},
        {"en_US", "ass", false},
        {"en_GB", "ass", true},
        {"en_GB", "randy", false},
        {"en_US", "randy", false},
        // Everyday English words the sources spell with an accent or only
        // in the plural.
        {"en_GB", "cafe", true},
        {"en_US", "fete", true},
        {"en_GB", "mag", true},
        // A plural or past in the list brings its word, when it is that
        // word's form and the word is said ...
        {"en_GB", "joist", true},
        {"en_US", "rupee", true},
        {"en_GB", "obit", true},
        {"en_US", "fixate", true},
        // ... but not a word it is only spelt like a form of, nor one
        // never said but in the plural.
        {"en_GB", "specie", false},
        {"en_US", "pud", false},
        {"en_GB", "throe", false},
        // A form goes with its word when the word is left out, unless the
        // form is said often as a word of its own.
        {"en_US", "warders", false},
        {"en_GB", "sheilas", false},
        {"en_US", "kipped", false},
        {"en_US", "lilos", false},
        {"en_GB", "lilos", true},
        {"en_GB", "physics", true},
        {"en_US", "specs", true},
        {"en_GB", "throes", true},
        // Everyday words the sources file too high or a reader dropped.
        {"en_GB", "gorse", true},
        {"en_GB", "lilo", true},
        {"en_GB", "bots", true},
        {"en_GB", "sorer", true},
        {"en_US", "alum", true},
        {"en_US", "lei", true},
        {"en_US", "pinto", true},
        {"en_US", "opine", true},
        {"en_US", "haw", true},
        {"en_GB", "bated", true},
        // A listed word brings its regular forms ...
        {"en_GB", "loped", true},
        {"en_US", "bleats", true},
        {"en_GB", "sorbet", true},
        {"en_US", "rearms", true},
        {"en_GB", "voles", true},
        {"en_US", "midges", true},
        {"en_GB", "gleams", true},
        // A plural brings the clipped word SCOWL files as an abbreviation,
        // loans lose their accents, and what is said is spelt as said.
        {"en_GB", "techs", true},
        {"en_GB", "tech", true},
        {"en_US", "stat", true},
        {"en_US", "cliche", true},
        {"en_GB", "fiancee", true},
        {"en_GB", "gonna", true},
        {"en_US", "kinda", true},
        {"en_GB", "maths", true},
        {"en_US", "maths", false},
        {"en_GB", "badass", false},
        // ... but a seven-letter word, a seed, only when it is among the
        // forms said most.
        {"en_GB", "bleated", false},
        {"en_US", "conking", false},
        {"en_GB", "sashays", false},
        {"en_US", "reboots", false},
        // ... but not forms nobody uses, nor words spelt like a form that
        // the sources file apart from it.
        {"en_GB", "saunaed", false},
        {"en_US", "tritest", false},
        {"en_GB", "tannest", false},
        {"en_US", "spatted", false},
        {"en_GB", "anting", false},
        {"en_US", "mights", false},
        {"en_GB", "aquas", false},
        // Forms of slurs and vulgar words that a listed form would bring.
        {"en_GB", "dagoes", false},
        {"en_GB", "rogered", false},
        {"en_US", "ponced", false},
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
        // The passé simple's nous and vous, a plural in s of a word whose
        // plural takes an x, and at a seed's length the nous and vous
        // forms of a rare verb, while those of a frequent verb, the je of
        // the verbs said most and plurals in s of nouns stay.
        {"fr", "fis", true},
        {"fr", "fus", true},
        {"fr", "chumes", false},
        {"fr", "feus", false},
        {"fr", "souliez", false},
        {"fr", "parliez", true},
        {"fr", "soles", true},
        {"fr", "jeux", true},
        // Every form of a verb whose forms films show too few of, and
        // everyday nouns.
        {"fr", "optera", true},
        {"fr", "brodez", true},
        {"fr", "omet", true},
        {"fr", "rabots", true},
        {"fr", "motte", true},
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
        // Loans and clippings the older word list lacks, plain words
        // films seldom say and the interjections they say; elided pieces
        // and English words French films quote are out ("about"), while
        // "the" stays as "thé", and "for" and "are" as the French nouns.
        {"fr", "web", true},
        {"fr", "blog", true},
        {"fr", "resto", true},
        {"fr", "infos", true},
        {"fr", "meeting", true},
        {"fr", "thym", true},
        {"fr", "puisqu", false},
        {"fr", "quelqu", false},
        {"fr", "about", false},
        {"fr", "for", false},
        {"fr", "are", false},
        {"fr", "the", false},
        {"fr", "oups", true},
        {"fr", "youpi", true},
        {"fr", "baxter", false},
        {"fr", "nibards", false},
        // Everyday words films seldom say, which many bilingual
        // dictionaries carry, with their plurals and feminines, a verb's
        // spoken forms, and a seed among the forms said most; a name
        // that is an ordinary word too; slang spelt like a name and a
        // rare verb whose forms read as nouns are out.
        {"fr", "sorbet", true},
        {"fr", "housse", true},
        {"fr", "crochu", true},
        {"fr", "tubas", true},
        {"fr", "orees", true},
        {"fr", "roter", true},
        {"fr", "broute", true},
        {"fr", "metisse", true},
        {"fr", "rene", true},
        {"fr", "tong", true},
        {"fr", "roberts", false},
        {"fr", "nuer", false},
        // Seven-letter words, the seeds, only among the forms said most:
        // the passé simple and rare participles of verbs said are out.
        {"fr", "analysa", false},
        {"fr", "urgeant", false},
        {"fr", "mesange", true},
        // Technical words and names among the short words, groping slang
        // while the ball of wool stays.
        {"fr", "aoute", false},
        {"fr", "murex", false},
        {"fr", "xiang", false},
        {"fr", "pelotee", false},
        {"fr", "pelote", true},
        {"fr", "deconne", false},
        {"fr", "porno", false},
        // First-group verbs the thesaurus gives with a dictionary or two
        // bring their forms; third-group verbs films do not say bring only
        // their participles; rare words the dictionaries carry are out.
        {"fr", "chome", true},
        {"fr", "innove", true},
        {"fr", "oint", true},
        {"fr", "oins", false},
        {"fr", "ceigne", false},
        {"fr", "vaguee", false},
        {"fr", "able", false},
        {"fr", "nivose", false},
        {"fr", "cane", true},
        {"fr", "ovines", true},
        // Plurals of words that take none, non-words, and everyday verbs
        // and nouns the rules missed.
        {"es", "cadas", false},
        {"es", "sodios", false},
        {"es", "dioso", false},
        {"es", "rotan", true},
        {"es", "ascua", true},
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
        // The -ra past subjunctive of a verb films say is a seed beside
        // its other forms; a noun in -e without a plural rule keeps its
        // plural, while "fuere" brings no "fueres".
        {"es", "vengara", true},
        {"es", "sauces", true},
        {"es", "fueres", false},
        // Pieces of Latin phrases and abbreviations without their stop.
        {"de", "cum", false},
        {"de", "facto", false},
        {"de", "galv", false},
        // A weak noun's genitive takes -en, never -s.
        {"de", "helds", false},
        {"de", "helden", true},
        // The elided first person of a rare -eln or -ern verb and its
        // unelided twin are out; that of a verb said often stays.
        {"de", "adle", false},
        // Forms the films say whatever the verb tables call them: the
        // ihr forms of the past (the strong past of everyday verbs) and the
        // subjunctive, the joined forms of
        // separable verbs said in subordinate clauses (not those of verbs
        // the films never say), weiß beside weises, old datives of set
        // phrases.
        {"de", "hattet", true},
        {"de", "haettet", true},
        {"de", "seist", true},
        {"de", "anruft", true},
        {"de", "ankam", true},
        {"de", "abnagt", false},
        {"de", "gingt", true},
        {"de", "nahmt", true},
        {"de", "hobt", true},
        {"de", "weiss", true},
        {"de", "grunde", true},
        {"de", "aeste", true},
        {"de", "adele", false},
        {"de", "fasle", false},
        {"de", "wirble", false},
        {"de", "sammle", true},
        {"de", "laechle", true},
        // A rare verb's present participle is out, an everyday verb's in.
        {"de", "aalend", false},
        {"de", "buhend", false},
        {"de", "lachend", true},
        // Everyday verbs have their bare imperative, rare ones not.
        {"de", "heul", true},
        {"de", "dusch", true},
        {"de", "lern", true},
        {"de", "hemm", false},
        {"de", "wirb", false},
        {"de", "atm", false},
        // Umlauted and derb forms of blocked words.
        {"de", "fuerze", false},
        {"de", "rotzt", false},
        {"de", "rotzte", false},
        // Everyday words the sources miss.
        {"de", "labern", true},
        {"de", "hiesse", true},
        {"de", "laeden", true},
        {"de", "sense", true},
        // Plurals of nouns that do not change, Tuscan forms, the literary
        // passato remoto (first person, or the third read without its
        // accent) and vulgar or scatological words.
        {"it", "comi", false},
        {"it", "dacie", false},
        {"it", "spenge", false},
        {"it", "velai", false},
        {"it", "vagi", false},
        {"it", "reperi", false},
        {"it", "cesso", false},
        {"it", "cacca", false},
        {"it", "cagato", false},
        {"it", "fottevi", false},
        {"it", "cessi", true},
        {"it", "fiori", true},
        {"it", "capi", true},
        // Nouns conjugated as verbs, adjectives taken for verbs.
        {"it", "affi", false},
        {"it", "lunato", false},
        // Forms of frequent words, seeds among them, and everyday words
        // the sources miss.
        {"it", "capirei", true},
        {"it", "vivrete", true},
        {"it", "silenzi", true},
        {"it", "sciamo", true},
        {"it", "minato", true},
        {"it", "ceci", true},
        {"it", "acne", true},
        {"it", "rode", true},
        {"it", "librai", true},
        // A seven-letter word Italians seldom say is no seed, though its
        // verb or noun is in use; the commonest, which the name lists also
        // hold, are seeds.
        {"it", "beccava", false},
        {"it", "dedusse", false},
        {"it", "corpora", false},
        {"it", "signora", true},
        {"it", "bambino", true},
        {"it", "secondo", true},
        // What the films say: forms with pronouns joined, the cut-off
        // infinitive, apocopes, the gerund and the infinitive of verbs the
        // dictionaries' lists lack, the passato remoto's first person;
        // never a vulgar one.
        {"it", "aiutami", true},
        {"it", "fammelo", true},
        {"it", "aver", true},
        {"it", "far", true},
        {"it", "qual", true},
        {"it", "godendo", true},
        {"it", "reagire", true},
        {"it", "pensai", true},
        {"it", "fottiti", false},
        {"it", "scopami", false},
        {"it", "figo", false},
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
        // Verbs the films say only now and then get their tenses, and
        // everyday verbs they never say are added with theirs; a verb shown
        // only by a participle, a noun and its plural or a noun spelt like
        // its infinitive stays out, and so do rare forms and feminines and
        // the past subjunctive of a verb added by hand.
        {"es", "traman", true},
        {"es", "ceso", true},
        {"es", "optas", true},
        {"es", "tosia", true},
        {"es", "amarra", true},
        {"es", "narran", true},
        {"es", "rallas", true},
        {"es", "vetan", true},
        {"es", "datase", false},
        {"es", "tramares", false},
        {"es", "trufan", false},
        {"es", "solean", false},
        {"es", "angula", false},
        {"es", "escobo", false},
        {"es", "moremos", false},
        {"es", "osad", false},
        {"es", "ierro", false},
        {"es", "azula", false},
        {"es", "huesa", false},
        {"es", "lora", false},
        {"es", "losas", true},
        {"es", "neutra", true},
        {"es", "pines", true},
        {"es", "nutre", true},
        {"es", "releva", true},
        {"es", "osar", true},
        {"es", "iris", true},
        {"es", "irises", false},
        {"es", "nadies", false},
        {"es", "seises", false},
        {"es", "dieces", false},
        {"es", "meses", true},
        {"es", "bebed", true},
        {"es", "valed", false},
        {"es", "lloved", false},
        {"es", "tea", false},
        {"es", "rae", false},
        {"es", "atueren", false},
        {"es", "susana", false},
        {"es", "conazo", false},
        {"es", "mamona", false},
        {"es", "caca", false},
        {"es", "pija", false},
        {"es", "avanzos", false},
        // Seeds are words people use: a rare form of a known verb is not,
        // though its shorter forms are answers.
        {"es", "jadeeis", false},
        {"es", "quejais", false},
        {"es", "cuentos", true},
        // The names of letters are spelt, not written as words; the other
        // words their entries spell stay, and so does a name said as a word.
        {"es", "ere", false},
        {"es", "uves", false},
        {"es", "hachas", true},
        {"es", "zeta", true},
        // A noun's plural said in films stays though it is spelt like a
        // future subjunctive.
        {"es", "solares", true},
        {"es", "pilares", true},
        {"es", "osares", false},
        // Everyday verb forms spelt like names or English words, and
        // everyday loans; the rare noun spelt like "caí" brings no plural.
        {"es", "dan", true},
        {"es", "cai", true},
        {"es", "conte", true},
        {"es", "lei", true},
        {"es", "set", true},
        {"es", "cais", false},
        // Archaic nouns, a rare verb's second conjugation, French.
        {"es", "aya", false},
        {"es", "yazgo", false},
        {"es", "plazco", false},
        {"es", "voila", false},
        // Shorter answers also from the words a bilingual dictionary or
        // the thesaurus knows, though films seldom say them; the past
        // subjunctive of every verb films say.
        {"es", "calar", true},
        {"es", "parra", true},
        {"es", "apilar", true},
        {"es", "sorber", true},
        {"es", "anca", true},
        {"es", "tasca", true},
        {"es", "viruta", true},
        {"es", "nacar", true},
        {"es", "copla", true},
        {"es", "estepa", true},
        {"es", "pegase", true},
        // ... but not the feminines no one says of nouns in -o, fragments,
        // a sailors' term, nor "coger", vulgar in much of Latin America;
        // the loan "mouse" is in.
        {"es", "carra", false},
        {"es", "sapa", false},
        {"es", "tac", false},
        {"es", "anti", false},
        {"es", "car", false},
        {"es", "cogi", false},
        {"es", "cogia", false},
        {"es", "mouse", true},
        // The vulgar words and slurs those dictionaries bring are blocked.
        {"es", "putear", false},
        {"es", "culero", false},
        {"es", "sarasa", false},
        {"es", "peer", false},
    };
    std::map<std::string, std::set<std::string>> lists;
    for (const auto& c : cases) {
        auto found = lists.find(c.language);
        if (found == lists.end()) found = lists.emplace(c.language, listWords(c.language)).first;
        EXPECT_EQ(found->second.count(c.word) == 1, c.listed) << c.language << " " << c.word;
    }
}

}  // namespace
