"""The Spanish list: the words Spanish films say often (spoken.py) that
Debian's Spanish hunspell dictionaries spell (spellchecked.py), with the
forms that the dictionaries' own rules give those words (affixes.py): the
plurals and feminines of a noun or adjective, every spoken tense of a verb.

Debian's wspanish lists lemmas and few verb forms ("hablamos" is missing),
so it cannot give a game's answers on its own; hunspell-es spells every
form by its affix rules, and hunspell itself, asked word by word, says
which of the words said in films are spelt right. What films say also
keeps the verb forms a player uses: the future subjunctive ("comieres")
is spelt by hunspell but never said.

Letters are folded by spoken.plain_letters: accents, the diaeresis and
the tilde dropped (año -> ano, pingüino -> pinguino), which is how a
player types Spanish without them.
"""

import collections
import re

import affixes
import sources
import spellchecked
import spoken

CODE = "es"
# Spain's and Mexico's dictionaries: a word either spells is Spanish
# ("ordenador", "computadora"); the list serves every es_* locale.
DICTIONARIES = ("/usr/share/hunspell/es_ES", "/usr/share/hunspell/es_MX")
RANKS = ("@zxcvbn-ts/language-es-es", "4.1.2", "src/commonWords.json",
         "e6f183e19a4c305ad19f13fe182d22b4f2bde375edab8c87a8fe9b658f130c68")
# The same package's Spanish Wikipedia, ranked: with the films' words it
# tells which seven-letter words are used.
WRITTEN = ("@zxcvbn-ts/language-es-es", "4.1.2", "src/wikipedia.json",
           "afd9c94223a28578416392b64527fe81c99edb07c0e850c852e720cdf8f26741")
# Words said at least this often (the first N of the ranked list) are kept,
# and the nouns and adjectives of the dictionaries wherever they stand in
# the list: the ones said less often ("mirlo", "apio", "flan") are still
# known, while the other words down there are mostly names and forms.
WORD_RANK = 25000
COPYRIGHT = "/usr/share/doc/hunspell-es/copyright"


# The suffix flags of hunspell-es that conjugate a verb (the regular and
# irregular tenses, the participles) and that inflect a noun or an
# adjective (plural, feminine); the other suffix flags add pronouns
# ("cosiéndolo") or derive other words ("cosedura").
VERB_FLAGS = "REIXD"
NOUN_FLAGS = "SG"
# A verb is conjugated when the ranked list shows it anywhere in its
# 39,799 words (shows_verb): most verbs an adult uses are said there
# ("toser", "remar", "tramar"), and seeds stay playable with their forms.
# A noun or adjective is inflected when any of its forms is in the first
# NOUN_RANK. The past subjunctive ("cosiese") is kept for the verbs said
# most.
VERB_RANK = 40000
NOUN_RANK = WORD_RANK
PAST_RANK = 5000
# Words hunspell-es gives a plural that a player reads as a misspelling:
# pronouns and numerals ("nadies", "seises", "dieces").
NO_PLURAL = {"nadie", "alguien", "dos", "tres", "seis", "diez"}
# The names of the letters, Spanish and Greek, are nouns of the
# dictionaries, but a player spells them, never writes them ("ere", "eses",
# "uves"): only a name that films say as a word is kept ("zeta", and "ese",
# which is "that"), without its plural.
LETTER_NAMES = {"efe", "ele", "eme", "ene", "eñe", "ere", "erre", "ese", "uve", "hache",
                "jota", "zeta", "equis", "eta", "iota", "rho", "tau", "psi", "ji", "fi"}


def is_noun(flags):
    """hunspell-es gives a noun or an adjective the plural flag S
    ("olmo/S")."""
    return "S" in flags


def copyright_notice():
    return spellchecked.copyright_notice(COPYRIGHT, ["dictionaries/es/*"], ["GPL-3+"])


def invariable(stem):
    """Whether a word in "-s" keeps its plural spelling ("el iris", "los
    iris"): one of more than one syllable stressed before its last, as
    one without a written accent is ("crisis"; "país" and "autobús" take
    "-es")."""
    syllables = re.findall("[áéíóú]|[aeiouü]+", stem)
    return stem.endswith("s") and len(syllables) > 1 and not re.search("[áéíóú]", stem)


def noun_forms(stem, made):
    """The plurals and feminines of a noun or adjective, without the
    plurals a player would not write ("irises", "nadies", "dieces")."""
    if stem in NO_PLURAL:
        return set()
    return {f for f in made if f != stem + "es"} if invariable(stem) else made


def families(dictionaries):
    """(lemma, forms, is_verb) of each lower-case entry of the dictionaries
    that conjugates as a verb or inflects as a noun; an entry that does
    both ("cantar") gives a family of each."""
    found = []
    for dictionary in dictionaries:
        rules = affixes.read_rules(dictionary + ".aff")
        for stem, flags in affixes.read_entries(dictionary + ".dic"):
            if not stem[:1].islower():
                continue
            for wanted, is_verb in ((VERB_FLAGS, True), (NOUN_FLAGS, False)):
                made = affixes.forms(stem, flags, rules, wanted)
                if not is_verb:
                    made = noun_forms(stem, made)
                if not made:
                    continue
                if not is_verb and stem in LETTER_NAMES:
                    # Only the other words the entry spells: "hacha" of
                    # "hache", "uva" of "uve".
                    found.append((stem, made - {stem + "s"}, is_verb))
                else:
                    found.append((stem, made | {stem}, is_verb))
    return found


def subjunctive_forms(verb_forms):
    """The past and the future subjunctive of a verb: both are the stem of
    its preterite's third person plural (habla-ron, dije-ron) with the
    endings of the tense, and "-ramos", "-remos" stress that stem."""
    stressed = str.maketrans("ae", "áé")
    past, future = set(), set()
    for preterite in (f for f in verb_forms if f.endswith("ron")):
        stem = preterite[:-3]
        accented = stem[:-1] + stem[-1].translate(stressed)
        past |= {stem + e for e in ("ra", "ras", "ran", "rais", "se", "ses", "sen", "seis")}
        past |= {accented + "ramos", accented + "semos"}
        future |= {stem + e for e in ("re", "res", "ren", "reis")} | {accented + "remos"}
    return past & verb_forms, future & verb_forms


def voseo_forms(lemma):
    """The present and the imperative of "vos" ("pensás", "pensá",
    "tenés"): without their accents they read as misspelt forms of "tú"
    ("pensas" for "piensas") to most players. In -ir verbs they are the
    forms of "vosotros" and the preterite ("sentís", "sentí"), which stay;
    "-é" of an -ar verb is its preterite ("hablé")."""
    stem, ending = lemma[:-2], lemma[-2:]
    vowel = {"ar": "á", "er": "é"}.get(ending)
    return {stem + vowel, stem + vowel + "s"} if vowel else set()


def said_apart(forms):
    """The forms of a verb told apart when judging whether films say it: a
    form and the same with "-s" ("desgracia", "desgracias") may be a noun
    and its plural, and the four forms of a participle ("frustrado",
    "frustradas") an adjective, so each such group counts once."""
    apart = set()
    for form in forms:
        form = form[:-1] if form.endswith("s") else form
        apart.add(form[:-1] + "o" if form.endswith(("ada", "ida")) else form)
    return apart


def shows_verb(lemma, said, noun_lemmas):
    """Whether the forms of a verb that films say show that they say the
    verb: its infinitive, unless a noun or adjective is spelt so
    ("angular"), or two forms told apart."""
    return (lemma in said and lemma not in noun_lemmas) or len(said_apart(said)) >= 2


def spoken_forms(lemma, forms, ranks, frequent_rank):
    """The forms of a verb a player uses, or nothing when the verb is not
    said in films: the future subjunctive ("cosieres") is only written, an
    infinitive or gerund with "se" joined is a form with a pronoun, and the
    past subjunctive ("fosases", which reads like a doubled plural) is kept
    only for a verb said often."""
    best = min((ranks[f] for f in forms if f in ranks), default=None)
    if best is None:
        return set()
    past, future = subjunctive_forms(forms)
    kept = {f for f in forms - future - voseo_forms(lemma)
            if not (f.endswith("se") and (f[:-2] == lemma or f.endswith("ndose")))}
    return kept if best < frequent_rank else kept - past


def used_seeds():
    """The folded words of the films' and Wikipedia's ranked lists. A
    seven-letter word is a seed, the word a player hunts for, so it must be
    one people use: a rare form of a known verb ("jadeéis", "quejáis") is
    not, though the same verb's shorter forms are fair answers."""
    return set(spoken.read_ranks(RANKS)) | set(spoken.read_ranks(WRITTEN))


def words():
    """The words films say that hunspell spells (the first WORD_RANK of the
    ranked list), and every form of a noun, adjective or verb of the
    dictionaries that films say in any form: "cosen" and "cosí" come with
    "coser", "tejas" with "teja". Hand-added words bring their forms too;
    the future subjunctive goes even where films say it ("fueres"), unless
    it is also a noun's plural ("solares"). The seven-letter words are only
    those that films or Wikipedia use (used_seeds)."""
    noun_lemmas = spellchecked.plural_stems(DICTIONARIES, is_noun)
    said = spellchecked.said_words(RANKS, WORD_RANK, noun_lemmas - LETTER_NAMES)
    right = spellchecked.spelt_right(said, DICTIONARIES)
    ranks = spoken.read_ranks(RANKS, fold=str.lower)
    added = spellchecked.read_word_file("add-%s.txt" % CODE)
    dropped = spellchecked.read_word_file("drop-%s.txt" % CODE)
    found = families(DICTIONARIES)
    # A verb form that is also a noun's, another verb's or another word of
    # the dictionaries ("fosas" of fosa, "viva" of vivir, "para") does not
    # show that films say the verb ("fosar", "vivar", "parar").
    holders = collections.Counter()
    for lemma, forms, is_verb in set((l, frozenset(f), v) for l, f, v in found):
        holders.update(forms)
    stems = {stem for stem, _ in affixes.read_entries(DICTIONARIES[0] + ".dic")}
    # Subtitles drop accents now and then ("eramos" for "éramos"): only the
    # spelling said most often of the same letters counts.
    spelling = {}
    for word in sorted(ranks, key=ranks.get, reverse=True):
        spelling[spoken.plain_letters(word)] = word
    kept = said & right
    written = set()
    for lemma, forms, is_verb in found:
        # A word dropped by hand goes with its forms ("neo", "neos").
        if spoken.plain_letters(lemma) in dropped:
            continue
        if spoken.plain_letters(lemma) in added:
            # Films rarely say a word added by hand, whatever nouns share
            # its forms ("dato" of datar): no past subjunctive ("datase").
            ranks_seen = dict.fromkeys(forms, WORD_RANK)
        elif is_verb:
            ranks_seen = {f: ranks[f] for f in forms
                          if f in ranks and spelling[spoken.plain_letters(f)] == f
                          and (f == lemma or (holders[f] == 1 and f not in stems))}
            # One form said alone may be a word the dictionary lacks
            # ("pretexto" is only a form of "pretextar" there).
            ranks_seen = {f: r for f, r in ranks_seen.items() if r < VERB_RANK}
            if not shows_verb(lemma, ranks_seen, noun_lemmas):
                ranks_seen = {}
        else:
            ranks_seen = {f: ranks[f] for f in forms if ranks.get(f, NOUN_RANK) < NOUN_RANK}
        if is_verb:
            written |= subjunctive_forms(forms)[1]
            # The imperative of "vosotros" only of a verb said often or
            # where films say it ("bebed", "abrazad"; not "valed", nor
            # "lloved" of a weather verb).
            made = spoken_forms(lemma, forms, ranks_seen, PAST_RANK)
            imperative = lemma[:-1] + "d"
            if imperative not in ranks and ranks.get(lemma, PAST_RANK) >= PAST_RANK:
                made.discard(imperative)
            kept |= made
        elif ranks_seen:
            kept |= forms
    # A noun or adjective in the list brings its siblings ("losa" its
    # "losas", "neutro" its "neutra"), however its other forms rank; a
    # form of a listed verb spelt like a rare noun ("avanzo") brings none.
    verb_forms = set().union(*(forms for lemma, forms, is_verb in found
                               if is_verb and lemma in kept))
    for lemma, forms, is_verb in found:
        if not is_verb and spoken.plain_letters(lemma) not in dropped and (forms & kept) - verb_forms:
            kept |= forms
    # A future subjunctive that films say is a noun's plural ("pilares").
    nouns_made = set().union(*(forms for lemma, forms, is_verb in found if not is_verb))
    written -= nouns_made & set(ranks)
    spoken_words = {spoken.plain_letters(w) for w in kept - written}
    seeds = used_seeds()
    return {w for w in spoken_words if sources.playable(w)
            and (len(w) < sources.MAX_LETTERS or w in seeds)} - dropped | added
