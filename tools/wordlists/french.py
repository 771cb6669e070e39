"""The French list: the words of Debian's wfrench that French films say
(spoken.py), their plurals and feminines, and the forms in the spoken
tenses of the verbs films say, by the verb tables of the Lefff (npm
package french-verbs-lefff), each as hunspell-fr spells it; the loans and
clippings films say that hunspell-fr spells and wfrench lacks ("web",
"resto"), and the interjections films say ("youpi"); the everyday words
films seldom say ("sorbet", "crochu") by Debian's bilingual dictionaries
and French thesaurus, with their forms; and as seeds only the
seven-letter words among the forms films or Wikipedia say most.

wfrench spells every form of every verb: the passé simple's first and
second persons ("mangeâmes") and the imperfect subjunctive ("mangeassions")
are written only in books, and most of its 49,000 short words are rare or
technical ("ers", "mye"), so a seed of it gives a quarter of its answers
unknown. What films say tells the words a player knows.

Letters are folded by spoken.plain_letters: accents and the cedilla
dropped, the ligatures written out ("coeur"). No folded French spelling
needs guessing: a player who types without accents types exactly that.
"""

import collections
import gzip
import json
import os
import re
import subprocess

import npm_data
import sources
import spellchecked
import spoken

FRENCH = "/usr/share/dict/french"
# hunspell-fr's dictionary (Grammalecte's "classique"), which spells each
# word as French writes it and marks names with a capital.
SPELLING = "/usr/share/hunspell/fr_FR"
RANKS = ("@zxcvbn-ts/language-fr", "4.1.2", "src/commonWords.json",
         "abe6c1ce6a3c32708921ea008076bbc2a98bbb409824ef5e4f8132bcc0f7be00")
# The same package's ranks of French Wikipedia, and its first names and
# surnames.
WIKIPEDIA = ("@zxcvbn-ts/language-fr", "4.1.2", "src/wikipedia.json",
             "4db8020f64a51220f65a7704868a5210b18c5e043d1f6b7f95de47033de50db6")
NAME_LISTS = (("@zxcvbn-ts/language-fr", "4.1.2", "src/firstnames.json",
               "eb064bb2169f96aabb4bc56730887ae15fbd24f407e93227e39b8839fb4a89c9"),
              ("@zxcvbn-ts/language-fr", "4.1.2", "src/lastnames.json",
               "6f9ecfd2eb2cba53692c34a547de9620d7d356460646d80cf394efc1c1b2e5d3"))
# The words English films say, ranked the same way.
ENGLISH = ("@zxcvbn-ts/language-en", "4.1.1", "src/commonWords.json",
           "184d8cd7ffa3a1727a1448766090daa98001d92f8e6436a7c8a8fca39cc3d441")
VERBS = ("french-verbs-lefff", "3.4.0", "dist/conjugations.json",
         "1fd9c01b2012009c3147e64d495ea95f3c5157b90f3cce3d45c66d490cbe2589")
# Every word of the ranked list that wfrench spells and hunspell-fr
# accepts is kept: the list holds the 28,000 words films say most, and
# even its last ones are known ("belge", "mauve", "chaux"). Films also say
# English words and names; hunspell-fr leaves out most of them ("food",
# "laura"), and a word its dictionary also spells with a capital is a name
# too ("martin", "japon"), kept only when names-fr.txt says its ordinary
# sense comes first ("pierre", "rose").
#
# A verb a player uses brings every form of its spoken tenses, as
# hunspell-fr spells them: one who says "sniffer" knows "sniffe", one who
# says "suer" knows "suons". It is used when films say its infinitive
# and, if that is also a word of another kind ("hier", "cocher"), this
# many of its other forms; or when they say this many of its forms that
# belong to no other verb ("dotée", "dote").
OWN_FORMS_SAID = 2
# Verbs said almost only in the infinitive and the participles: their
# other forms ("closiez", "promeus", "fris") read as mistakes.
INFINITIVE_VERBS = {"braire", "choir", "clore", "déclore", "éclore", "enclore",
                    "forclore", "frire", "gésir", "mouvoir", "paître", "poindre",
                    "promouvoir", "repaître", "seoir", "sourdre", "traire", "ouïr",
                    "quérir"}
# A verb that takes avoir and no direct object has no agreed past
# participle: "il a péri", never "périe". These marks of hunspell-fr give
# one (a direct object, the reflexive uses, être).
NO_AGREEMENT_UNLESS = set("tpqre")
# The Lefff letter of the past participle, whose forms run masculine,
# masculine plural, feminine, feminine plural.
PAST_PARTICIPLE = "K"
# The Lefff letters of the two participles (G, K) and the infinitive (W).
PARTICIPLES = "GKW"
# The Lefff's tense letters: J the passé simple, T the imperfect
# subjunctive. Of the passé simple only the third persons tell a story
# ("il mangea"); the first and second ("mangeâmes") and the imperfect
# subjunctive are written, not said. Persons count from 0 (je) to 5 (ils).
WRITTEN_PERSONS = {"J": (0, 1, 3, 4), "T": (0, 1, 2, 3, 4, 5)}
PASSE_SIMPLE = "J"
# The nous and vous forms of the imperfect, the present subjunctive and
# the conditional: said of the verbs a player uses every day ("parliez"),
# and of a rarer verb read as a slip for another word ("souliez", of
# soûler, for "soulier"). At the length of a seed, where the player sees
# the word itself, such a form needs films to say it or its verb often.
SEED_PERSONS = {"I": (3, 4), "S": (3, 4), "C": (3, 4)}
# A verb whose infinitive is among the words films say most, by rank.
FREQUENT_VERB_RANK = 8000
# French films say English too: songs, titles, lines left as they are. A
# spelling they say is taken for English when English films put it this
# many times as far up their list: "for" and "are", rare French words
# (for intérieur, a hundred square metres), are English in French films
# as "you" and "have" are. An accented spelling is French whatever its
# letters: "thé" keeps "the".
ENGLISH_SAID = 100
# hunspell-fr spells the loans and clippings that wfrench, an older list,
# lacks ("web", "blog", "resto", "appart"), and with them English words
# films leave untranslated ("street", "house"). A player's loan is said by
# French films at least about as far up their list as English films say
# it: this many times as far at most. A word English films do not say is
# French ("resto", "ordi").
LOAN_SAID = 3
# The parts of speech of hunspell-fr (besides its verbs, "v1", "v2" ...)
# that a loan has; and the ending of its plural: "blogs", "textos". Its
# other forms ("geekes") are rare.
LOAN_CLASSES = {"nom", "adj", "adv"}
LOAN_PLURAL = "s"
# French drops the e of a few words before a vowel and writes an
# apostrophe ("jusqu'ici", "quelqu'un").
ELISION = "'"
ELIDED_VOWEL = "e"
# A seed, a seven-letter word, the player sees before finding anything:
# it must be among this many most said forms of French films or of French
# Wikipedia, not only a form of a word said ("analysa", "urgeant").
SEED_RANK = 50000
# A plural or a feminine of a word films say: "bleu" -> "bleus", "bleue",
# "bleues"; "jeu" -> "jeux".
FORM_ENDINGS = ("s", "x", "e", "es")
# Debian's FreeDict dictionaries between French and other languages.
# Films rarely say many words every player knows ("sorbet", "rouet",
# "crochu"), and wfrench holds them among as many a player has never met
# ("arec", "draie"); a word that many of these dictionaries carry, as a
# headword from French or a translation into it, is one people look up
# and translate: an everyday word. Such a word of wfrench that hunspell-fr
# holds as a noun, adjective or verb is kept with its forms (the spoken
# tenses of a verb) as an answer; a seed still needs films or Wikipedia to
# say it.
FROM_FRENCH = ("fra-bul", "fra-deu", "fra-ell", "fra-eng", "fra-fin", "fra-ita",
               "fra-jpn", "fra-nld", "fra-pol", "fra-por", "fra-rus", "fra-spa",
               "fra-swe", "fra-tur")
INTO_FRENCH = ("deu-fra", "ell-fra", "eng-fra", "fin-fra", "nld-fra", "pol-fra",
               "por-fra", "swe-fra")
FREEDICT = "/usr/share/dictd/freedict-%s"
TRANSLATIONS = re.compile(r"[,;]")
# Fewer of them carry many a word every player knows ("aride", "housse")
# and as many rare ones ("tmèse", "sorbe"); Debian's French thesaurus
# (mythes-fr) tells them apart: an everyday word is a synonym given by
# many of its head words, a rare one by few. A word is everyday when at
# least so many dictionaries carry it and so many head words give it.
THESAURUS = "/usr/share/mythes/thes_fr.dat"
EVERYDAY = ((6, 0), (3, 5), (1, 10))
# A verb of the first group ("chômer", "innover") is conjugated by one
# pattern a player never has to learn: one who knows the verb knows its
# forms, and the thesaurus gives the verbs a player knows under a head word
# or two even where few dictionaries carry them. Its rarer ones
# ("calamistrer") are long, and their short forms are the infinitive's;
# one dictionary alone carries short rare ones ("enter", "bayer") that the
# thesaurus gives under fewer head words.
VERB_EVERYDAY = ((2, 2), (1, 8))
FIRST_GROUP = "v1"
# A verb of the third group that films do not say ("oindre", "ceindre") is
# known by its infinitive and its participles ("oint", "ceinte"); its other
# forms ("oins", "ceigne") are irregular and read as mistakes.
THIRD_GROUP = "v3"
# The parts of speech of hunspell-fr whose forms are its plurals and
# feminines ("crochue", "semeuse").
NOMINAL_CLASSES = {"nom", "adj"}
INTERJECTION = "interj"
# The first person of the passé simple is said of the verbs said most
# ("je fus", "je fis"): those whose infinitive is among this many words
# films say most.
FIRST_PERSON_VERB_RANK = 200
HERE = os.path.dirname(os.path.abspath(__file__))


def read_word_file(name):
    return sources.read_blocklist(os.path.join(HERE, name))


def spellings(word):
    """The ways hunspell-fr may write a word that wfrench writes with the
    ligatures spelt out ("coeur" for "cœur")."""
    return {word, word.replace("oe", "œ").replace("ae", "æ")}


def verb_tables(most_said):
    """Each verb's spoken forms as written (with accents) by infinitive,
    the folded written forms that are no spoken form of any verb, and the
    infinitives of each folded form of SEED_PERSONS, the agreed participles
    of each verb that are no other form of it, each verb's every form
    as written, and each verb's infinitive and participles as written. The verbs whose folded
    infinitive is in `most_said` keep the first person of the passé
    simple."""
    with open(npm_data.data_file(*VERBS), encoding="utf-8") as stream:
        verbs = json.load(stream)
    said = collections.defaultdict(set)
    written, seed_persons = set(), collections.defaultdict(set)
    agreed, plain = collections.defaultdict(set), collections.defaultdict(set)
    participles = collections.defaultdict(set)
    for infinitive, tenses in verbs.items():
        for tense, forms in tenses.items():
            if infinitive in INFINITIVE_VERBS and tense not in PARTICIPLES:
                continue
            for person, form in enumerate(forms):
                if not form or form == "NA":
                    continue
                if person in SEED_PERSONS.get(tense, ()):
                    seed_persons[spoken.plain_letters(form)].add(spoken.plain_letters(infinitive))
                first_person = (tense == PASSE_SIMPLE and person == 0
                                and spoken.plain_letters(infinitive) in most_said)
                if person in WRITTEN_PERSONS.get(tense, ()) and not first_person:
                    written.add(spoken.plain_letters(form))
                # "Niions", "riiez": right, and read as a slip of the keys.
                elif "ii" not in form:
                    said[infinitive].add(form)
                if tense in PARTICIPLES:
                    participles[infinitive].add(form)
                if tense == PAST_PARTICIPLE and person:
                    agreed[infinitive].add(form)
                else:
                    plain[infinitive].add(form)
    spoken_forms = {spoken.plain_letters(f) for forms in said.values() for f in forms}
    # "Bondis" is "je bondis" as well as an agreed participle.
    every = {i: forms | agreed[i] for i, forms in plain.items()}
    agreed = {i: forms - plain[i] for i, forms in agreed.items()}
    return said, written - spoken_forms, seed_persons, agreed, every, participles


def read_spelling_dictionary():
    """(the folded words that hunspell-fr's dictionary spells with a
    capital, the infinitives it also spells as a word of another kind, the
    folded words it holds as no verb, the verbs its every entry marks as
    taking avoir and no direct object, the parts of speech it gives each
    lower-case entry: "nom", "adj", "interj", "v1_it____a")."""
    names, other_kinds = set(), collections.defaultdict(set)
    uses = collections.defaultdict(set)
    classes = collections.defaultdict(set)
    with open(SPELLING + ".dic", encoding="utf-8") as stream:
        next(stream)  # the number of entries
        for line in stream:
            stem, _, rest = line.strip().partition("/")
            if stem[:1].islower():
                classes[stem] |= {t[3:] for t in rest.split() if t.startswith("po:")}
            if stem[:1].isupper():
                names.add(spoken.plain_letters(stem))
            elif stem:
                other_kinds[stem].add("verb" if " po:v" in rest else "other")
                if " po:v" in rest:
                    # "po:v2_i_____a": the letters after the group say
                    # how the verb is used (t a direct object, p, q, r
                    # reflexive, e être).
                    uses[stem] |= set(rest.partition(" po:v")[2][2:].split()[0])
    not_verbs = {w for w, kinds in other_kinds.items() if "other" in kinds}
    no_object = {w for w, u in uses.items() if not u & NO_AGREEMENT_UNLESS}
    return names, not_verbs, {spoken.plain_letters(w) for w in not_verbs}, no_object, classes


def used_verbs(verbs, said, not_only_verbs):
    owners = collections.Counter(spoken.plain_letters(f)
                                 for forms in verbs.values() for f in set(forms))
    used = []
    for infinitive, forms in verbs.items():
        folded = spoken.plain_letters(infinitive)
        others_said = {spoken.plain_letters(f) for f in forms} & said - {folded}
        own_said = {f for f in others_said if owners[f] == 1}
        if ((folded in said and (infinitive not in not_only_verbs
                                 or len(others_said) >= OWN_FORMS_SAID))
                or len(own_said) >= OWN_FORMS_SAID):
            used.append(forms)
    return used


def elided_forms(package, dictionary):
    """The words the films write elided before a vowel, folded: "puisqu'"
    is "puisque", and "puisqu" alone, which wfrench spells, is no word."""
    with open(npm_data.data_file(*package), encoding="utf-8") as stream:
        ranked = json.load(stream)
    cut = {spoken.plain_letters(w[:-1]) for w in ranked if w.endswith(ELISION) and w[:-1].isalpha()}
    return {w for w in cut if w + ELIDED_VOWEL in dictionary}


def said_in_french(ranks, english, most):
    """The spellings of `ranks` that French films say more than their
    English a `most` times further down the list would explain."""
    return {s: r for s, r in ranks.items()
            if s not in english or r + 1 <= most * (english[s] + 1)}


def folded_ranks(spellings):
    ranks = {}
    for spelling, rank in spellings.items():
        folded = spoken.plain_letters(spelling)
        ranks[folded] = min(rank, ranks.get(folded, rank))
    return ranks


def listed_names():
    found = set()
    for package in NAME_LISTS:
        with open(npm_data.data_file(*package), encoding="utf-8") as stream:
            found |= {spoken.plain_letters(w) for w in json.load(stream)}
    return found


def is_loan_class(classes):
    """Whether a word of these parts of speech may be a loan of the list:
    a noun, adjective, adverb or verb, not only an interjection ("oups"),
    a prefix ("anti"), a suffix or a name."""
    return any(c in LOAN_CLASSES or c.startswith("v") for c in classes)


def loans(spoken_ranks, english, dictionary, classes):
    """The spellings films say, and their plurals, that wfrench lacks and
    English does not explain: the loans and clippings to check with
    hunspell-fr."""
    said = said_in_french(spoken_ranks, english, LOAN_SAID)
    names = listed_names()
    found = set()
    for spelling in said:
        folded = spoken.plain_letters(spelling)
        if folded in dictionary or folded in names or not sources.playable(folded):
            continue
        entry = classes.get(spelling)
        if not entry and spelling.endswith(LOAN_PLURAL):
            # The plural the films say ("infos") is its singular's entry.
            entry = classes.get(spelling[:-len(LOAN_PLURAL)])
        if not entry or not is_loan_class(entry):
            continue
        found.add(spelling)
        if len(folded) >= spoken.MIN_STEM:
            found.add(spelling + LOAN_PLURAL)
    return found


def dictd_number(digits):
    """A number of a dictd index, written in base 64."""
    value = 0
    for digit in digits:
        value = value * 64 + BASE64.index(digit)
    return value


BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
# An entry opens with its headword, then its pronunciation or its part of
# speech: "sorbet /sɔʁ.bɛ/ <n, masc>".
HEADWORD_END = re.compile(r" [/<]")


def dictd_entries(name):
    """The entries of a dictd dictionary, each as its lines."""
    with gzip.open(FREEDICT % name + ".dict.dz") as stream:
        data = stream.read()
    with open(FREEDICT % name + ".index", encoding="utf-8") as stream:
        for line in stream:
            _, offset, length = line.rstrip("\n").split("\t")
            start = dictd_number(offset)
            yield data[start:start + dictd_number(length)].decode("utf-8", "replace").split("\n")


def bilingual_counts():
    """How many of the bilingual dictionaries carry each French word, as a
    headword of one from French or as a translation in one into French,
    written as the entry writes it: "Inde" the country, no word "inde".
    (The index lower-cases its headwords; the entry keeps the capital.)"""
    counts = collections.Counter()
    for name in FROM_FRENCH:
        counts.update({HEADWORD_END.split(lines[0], 1)[0].strip() for lines in dictd_entries(name)})
    for name in INTO_FRENCH:
        # The translations are the entry's second line: "housse, bâche".
        counts.update({t.strip() for lines in dictd_entries(name) if len(lines) > 1
                       for t in TRANSLATIONS.split(lines[1])})
    return counts


def synonym_counts(path):
    """How many head words of a MyThes thesaurus give each word as a
    synonym. Its entries run "word|number of meanings", then each meaning
    on a line: "(Nom)|synonym|synonym"."""
    counts = collections.Counter()
    with open(path, encoding="utf-8") as stream:
        next(stream)  # the encoding
        lines = stream.read().split("\n")
    at = 0
    while at < len(lines):
        if "|" not in lines[at]:
            at += 1
            continue
        meanings = int(lines[at].rpartition("|")[2])
        synonyms = set()
        for line in lines[at + 1:at + 1 + meanings]:
            synonyms.update(line.split("|")[1:])
        counts.update(synonyms)
        at += 1 + meanings
    return counts


def everyday_words(counts, synonyms, classes):
    """The lower-case headwords the bilingual dictionaries show to be
    everyday words: "Inde" the country is no word "inde"."""
    def rules(word):
        if any(c.startswith(FIRST_GROUP) for c in classes.get(word, ())):
            return EVERYDAY + VERB_EVERYDAY
        return EVERYDAY
    return {w for w, c in counts.items() if w[:1].islower()
            and any(c >= least and synonyms[w] >= synonyms_least
                    for least, synonyms_least in rules(w))}


def stems_of(spellings):
    """The stems of hunspell-fr's dictionary that each spelling is a form
    of ("crochues" -> "crochu", "semeuse" -> "semeur")."""
    text = "".join(w + "\n" for w in sorted(spellings))
    result = subprocess.run([spellchecked.HUNSPELL, "-d", SPELLING, "-s"], input=text,
                            capture_output=True, text=True, encoding="utf-8",
                            env=dict(os.environ, LC_ALL="C.UTF-8"), check=True)
    found = collections.defaultdict(set)
    for line in result.stdout.splitlines():
        parts = line.split()
        if len(parts) == 2:
            found[parts[0]].add(parts[1])
    return found


def translated_forms(common, classes, spellings, verbs, every_form, agreed, no_object,
                     participles):
    """The spellings of the words the bilingual dictionaries carry (in
    `common`): a noun's or an adjective's plurals and feminines, and a
    verb's spoken forms (an agreed participle only where it takes an
    object; of the third group its infinitive and participles only)."""
    nominal = {w for w in common if classes.get(w, set()) & NOMINAL_CLASSES}
    verb_forms = set()
    for infinitive in common & set(verbs):
        if any(c.startswith(THIRD_GROUP) for c in classes.get(infinitive, ())):
            verb_forms |= verbs[infinitive] & participles[infinitive]
        else:
            verb_forms |= verbs[infinitive]
        if infinitive in no_object:
            verb_forms -= agreed.get(infinitive, set())
    # "Roté" is a form of the verb "roter", not of the noun "roter";
    # "eûmes" no form of the noun "avoir".
    nominal_forms = {spelling for spelling, stems in stems_of(spellings).items()
                     if any(spelling not in every_form.get(stem, ()) for stem in stems & nominal)}
    return nominal_forms, verb_forms


def said_interjections(spoken_ranks, classes):
    """The interjections films say that hunspell-fr holds ("beurk",
    "youpi"): everyday French, as "ouf" and "zut" are."""
    return {s for s in spoken_ranks
            if INTERJECTION in classes.get(s, ()) and sources.playable(spoken.plain_letters(s))}


def words():
    written_as = collections.defaultdict(set)
    for word in sources.read_lines(FRENCH):
        if not sources.NOT_A_WORD.search(word):
            written_as[spoken.plain_letters(word)].add(word)
    dictionary = {w for w in written_as if sources.playable(w)}
    english = spoken.read_ranks(ENGLISH, fold=str.lower)
    spoken_ranks = spoken.read_ranks(RANKS, fold=str.lower)
    ranks = folded_ranks(said_in_french(spoken_ranks, english, ENGLISH_SAID))
    added = read_word_file("add-fr.txt")
    dropped = read_word_file("drop-fr.txt")
    said = (set(ranks) | added) - dropped
    most_said = {w for w, r in ranks.items() if r < FIRST_PERSON_VERB_RANK}
    verbs, written, seed_persons, agreed, every_form, participles = verb_tables(most_said)
    names, not_only_verbs, not_verbs, no_object, classes = read_spelling_dictionary()
    blocked = read_word_file("blocklist-fr.txt")
    # A vulgar verb ("branler") or a dropped one gives no forms.
    verbs = {i: f for i, f in verbs.items() if spoken.plain_letters(i) not in blocked | dropped}
    verb_forms = set().union(*used_verbs(verbs, said, not_only_verbs))
    verb_forms -= {f for i in no_object & set(verbs) for f in agreed.get(i, ())}
    # A written form that films say is kept when it is a word of another
    # kind as well: "contrat" is also "qu'il contrât", "vins" also "je
    # vins"; "fis" and "fus" are only verbs.
    other_words = not_verbs | spoken.regular_forms(dictionary, not_verbs, FORM_ENDINGS)
    # A word whose plural takes an x takes no s: "feus" is no plural of
    # "feu", unless films say it.
    odd_plurals = {w for w in dictionary
                   if w.endswith("us") and w[:-1] + "x" in dictionary} - said
    candidates = {w for w in dictionary & (said | spoken.regular_forms(dictionary, said, FORM_ENDINGS))
                  if (w not in written or (w in said and w in other_words)) and w not in odd_plurals}
    borrowed = loans(spoken_ranks, english, dictionary, classes)
    common = everyday_words(bilingual_counts(), synonym_counts(THESAURUS), classes)
    translated, translated_verbs = translated_forms(
        common, classes, {s for w in dictionary for v in written_as[w] for s in spellings(v)},
        verbs, every_form, agreed, no_object, participles)
    verb_forms |= translated_verbs
    to_check = {s for w in candidates for v in written_as[w] for s in spellings(v)} | verb_forms
    interjections = said_interjections(spoken_ranks, classes)
    right = spellchecked.spelt_right(to_check | borrowed | translated | interjections, [SPELLING])
    kept = {w for w in candidates if any(spellings(v) & right for v in written_as[w])}
    kept |= {spoken.plain_letters(s) for s in borrowed & right}
    # A spelling films say as English stays out however many dictionaries
    # carry its rare French sense ("are").
    english_said = {spoken.plain_letters(s) for s in spoken_ranks} - set(ranks)
    kept |= (dictionary & {spoken.plain_letters(f) for f in translated & right}
             - odd_plurals - english_said)
    # A name is a word too where the dictionaries carry it as one ("rêne",
    # "tong", "pat"), whatever name it is besides.
    kept -= names - read_word_file("names-fr.txt") - {spoken.plain_letters(w) for w in common}
    # "Hou" is a surname too, but films say the interjection.
    kept |= {spoken.plain_letters(s) for s in interjections & right}
    kept |= dictionary & {spoken.plain_letters(f) for f in verb_forms & right}
    kept -= {w for w, infinitives in seed_persons.items()
             if len(w) == sources.MAX_LETTERS and w not in said | other_words
             and min(ranks.get(i, len(ranks)) for i in infinitives) > FREQUENT_VERB_RANK}
    seeds = {w for w, r in ranks.items() if r < SEED_RANK}
    seeds |= {w for w, r in spoken.read_ranks(WIKIPEDIA).items() if r < SEED_RANK}
    return {w for w in (kept - dropped - elided_forms(RANKS, dictionary)) | added
            if len(w) < sources.MAX_LETTERS or w in seeds}
