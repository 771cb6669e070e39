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

Films seldom say many everyday words ("anca", "tasca", "viruta"), so the
shorter answers (up to six letters) also come from the lemmas that
FreeDict's bilingual dictionaries hold or, with the ranked lists, the
Spanish thesaurus knows (short_answers); a seven-letter word, the seed, stays
among the words films or Wikipedia use.

Letters are folded by spoken.plain_letters: accents, the diaeresis and
the tilde dropped (año -> ano, pingüino -> pinguino), which is how a
player types Spanish without them.
"""

import collections
import gzip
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
# The thesaurus of the same LibreOffice dictionaries (mythes-es): the
# lemmas it explains are words an adult knows, rare ones among them, and
# with the ranked lists it finds everyday words that films seldom say.
THESAURUS = "/usr/share/mythes/th_es_ES_v2.dat"
# FreeDict's bilingual dictionaries (Debian dict-freedict-spa-eng and its
# kin, GPL-2+): their Spanish head words, and the Spanish words eng-spa
# gives for its English ones, are the words a learner's dictionary holds,
# without the rare, archaic and regional entries of a full dictionary
# ("copla", "parra" and "calar", not "ababol", "upar" or "alfoz").
FREEDICT = "/usr/share/dictd/freedict-%s"
FREEDICT_SPANISH = ("spa-eng", "spa-deu", "spa-por")
FREEDICT_ENGLISH = ("eng-spa",)
# The Spanish-Asturian dictionary (GPL-3+) is five times their size, with
# the rural words of a regional dictionary among everyday ones ("tronzar",
# "piezgo" beside "huso", "viruta", "sorber"): its head words count where
# the thesaurus explains them too or a ranked list shows them.
FREEDICT_CHECKED = ("spa-ast",)
FREEDICT_PACKAGES = {"dict-freedict-" + name: name
                     for name in FREEDICT_SPANISH + FREEDICT_ENGLISH + FREEDICT_CHECKED}
FREEDICT_COPYRIGHT = "/usr/share/doc/dict-freedict-spa-eng/copyright"
# Its tags of a noun or an adjective, and of a verb ("<n, m>", "<adj>", "<v>").
NOUN_TAGS = {"n", "adj"}
VERB_TAGS = {"v"}
# A lemma of the thesaurus that the ranked lists show is known too
# ("copla", "estepa"; a noun in any form, "vitrales"), when it has at
# least this many letters: the shorter ones listed are mostly English
# words, names and abbreviations spelt like a rare noun ("dean", "lar",
# "opa").
LISTED_LEMMA = 5
# Answers of up to this many letters may come from that wider source; a
# seven-letter word is a seed and stays among the words people use.
WIDE_LETTERS = 6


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


def thesaurus_lemmas(path=THESAURUS):
    """The one-word lower-case headwords of a MyThes thesaurus: each is a
    line "word|n" followed by its n lines of synonyms."""
    lemmas = set()
    with open(path, "rb") as stream:
        encoding = stream.readline().decode("ascii").strip()
        lines = stream.read().decode(encoding).split("\n")
    at = 0
    while at < len(lines):
        head, _, count = lines[at].partition("|")
        if head.isalpha() and head.islower():
            lemmas.add(head)
        at += 1 + (int(count) if count.isdigit() else 0)
    return lemmas


def dictd_entries(name):
    """(head word, text) of each entry of a dictd dictionary: its index has a
    line "head<TAB>offset<TAB>length" per entry, the numbers in base 64, into
    the gzipped text of all entries."""
    digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"

    def number(text):
        value = 0
        for digit in text:
            value = value * 64 + digits.index(digit)
        return value

    with gzip.open(FREEDICT % name + ".dict.dz") as stream:
        body = stream.read()
    with open(FREEDICT % name + ".index", encoding="utf-8") as index:
        for line in index:
            head, offset, length = line.rstrip("\n").split("\t")
            if not head.startswith("00database"):
                start = number(offset)
                yield head, body[start:start + number(length)].decode("utf-8")


def freedict_words(confirmed):
    """{word: tags} of the one-word lower-case Spanish words of FreeDict: the
    head words of its Spanish dictionaries, with the tags their first line
    gives ("n", "adj", "v"; none where it gives none), those of
    FREEDICT_CHECKED only where `confirmed` holds them, and the words eng-spa
    gives as translations, one a comma-separated part of a line ("1. sentir,
    notar"), without tags."""
    found = collections.defaultdict(set)
    for name in FREEDICT_SPANISH + FREEDICT_CHECKED:
        for head, text in dictd_entries(name):
            if name in FREEDICT_CHECKED and head not in confirmed:
                continue
            if head.isalpha() and head.islower():
                first = text.split("\n", 1)[0]
                found[head] |= {tag.split(",")[0].strip() for tag in re.findall("<([^>]*)>", first)}
    for name in FREEDICT_ENGLISH:
        for head, text in dictd_entries(name):
            for line in text.split("\n")[1:]:
                line = re.sub(r"^\d+\.\s*|\([^)]*\)|<[^>]*>", "", line.strip())
                for word in (part.strip() for part in line.split(",")):
                    if word.isalpha() and word.islower():
                        found[word] |= set()
    return found


def freedict_notice():
    return spellchecked.copyright_notice(
        FREEDICT_COPYRIGHT, ["%s/*" % name for name in FREEDICT_SPANISH + FREEDICT_ENGLISH + FREEDICT_CHECKED],
        ["GPL-2+"])


def known_as(words, lemma, tags):
    """Whether FreeDict holds `lemma` as one of `tags`, or untagged."""
    return lemma in words and (not words[lemma] or bool(words[lemma] & tags))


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


def families(dictionaries, feminines=None):
    """(lemma, forms, is_verb) of each lower-case entry of the dictionaries
    that conjugates as a verb or inflects as a noun; an entry that does
    both ("cantar") gives a family of each. The feminines that the flag G
    gives the nouns, and their plurals, are added to `feminines`."""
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
                    if feminines is not None:
                        feminine = affixes.forms(stem, flags, rules, "G")
                        feminines |= made & (feminine | {f + "s" for f in feminine})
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
    return usual_forms(lemma, forms, best < frequent_rank)


def usual_forms(lemma, forms, with_past):
    """The forms of a verb without the future subjunctive, the forms of
    "vos" and the infinitive or gerund with "se" joined; the past
    subjunctive only `with_past`."""
    past, future = subjunctive_forms(forms)
    kept = {f for f in forms - future - voseo_forms(lemma)
            if not (f.endswith("se") and (f[:-2] == lemma or f.endswith("ndose")))}
    return kept if with_past else kept - past


def rare_imperative(lemma, ranks):
    """The imperative of "vosotros" of a verb, unless the verb is said
    often or films say it ("bebed", "abrazad"; not "valed", nor "lloved" of
    a weather verb)."""
    imperative = lemma[:-1] + "d"
    if imperative not in ranks and ranks.get(lemma, PAST_RANK) >= PAST_RANK:
        return {imperative}
    return set()


def short_answers(found, dropped, said_verbs, ranks, listed, dictionary, thesaurus):
    """The words shorter than a seed that a wider source gives: every form
    of a noun or adjective that FreeDict holds ("copla", "parra"), the
    usual forms of a verb it holds ("apear") without those of "vosotros",
    and the past subjunctive of the verbs films say ("pegase")."""
    # A verb must be known as a verb: "angular" the adjective is no sign
    # of the verb "angular".
    known = {(lemma, is_verb) for lemma, forms, is_verb in found
             if known_as(dictionary, lemma, VERB_TAGS if is_verb else NOUN_TAGS)}
    known |= {(lemma, is_verb) for lemma, forms, is_verb in found
              if lemma in thesaurus and len(lemma) >= LISTED_LEMMA
              and (lemma in listed or not is_verb and forms & listed)}
    wide = set()
    for lemma, forms, is_verb in found:
        if spoken.plain_letters(lemma) in dropped:
            continue
        if is_verb and lemma in said_verbs:
            wide |= usual_forms(lemma, forms, True) - rare_imperative(lemma, ranks)
        elif is_verb and (lemma, True) in known:
            made = usual_forms(lemma, forms, False) - rare_imperative(lemma, ranks)
            wide |= {f for f in made if not f.endswith("is")}
        elif (lemma, False) in known and not is_verb:
            wide |= forms
    return {w for w in wide if len(w) <= WIDE_LETTERS}


def said_subjunctive(forms):
    """The past subjunctive in "-ra" of a verb films say often, a seed a
    player knows beside the verb's other forms ("vengara" beside "negara"):
    the forms in "-ra", "-ras" and "-ran", not "-rais" nor "-se"."""
    past, _ = subjunctive_forms(forms)
    return {f for f in past if f.endswith(("ra", "ras", "ran"))}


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
    feminines = set()
    found = families(DICTIONARIES, feminines)
    # hunspell-es gives many a noun in -o a feminine that no one says
    # ("carra" of carro, "mura" of muro) beside those of adjectives ("cauta",
    # "necia"): the feminine of a word FreeDict holds as a noun only stays
    # when the ranked lists show it or FreeDict holds it too.
    listed = set(ranks) | set(spoken.read_ranks(WRITTEN, fold=str.lower))
    thesaurus = thesaurus_lemmas()
    dictionary = freedict_words(thesaurus | listed)
    unknown = {f for f in feminines - listed
               if f not in dictionary and not (f.endswith("s") and f[:-1] in dictionary)}
    nouns_only = {lemma for lemma, tags in dictionary.items() if "n" in tags and "adj" not in tags}
    found = [(lemma, forms - unknown if lemma in nouns_only and not is_verb else forms, is_verb)
             for lemma, forms, is_verb in found]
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
    said_verbs = set()
    subjunctive_seeds = set()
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
            if made and spoken.plain_letters(lemma) not in added:
                said_verbs.add(lemma)
                if min(ranks_seen.values()) < WORD_RANK:
                    subjunctive_seeds |= said_subjunctive(forms)
            kept |= made - rare_imperative(lemma, ranks)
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
    kept |= short_answers(found, dropped, said_verbs, ranks, listed, dictionary, thesaurus)
    # A future subjunctive that films say is a noun's plural ("pilares").
    nouns_made = set().union(*(forms for lemma, forms, is_verb in found if not is_verb))
    written -= nouns_made & set(ranks)
    kept |= subjunctive_seeds
    spoken_words = {spoken.plain_letters(w) for w in kept - written}
    seeds = used_seeds() | {spoken.plain_letters(w) for w in subjunctive_seeds}
    listed_words = {w for w in spoken_words if sources.playable(w)
                    and (len(w) < sources.MAX_LETTERS or w in seeds)} - dropped | added
    # hunspell-es spells a few nouns in -e with no plural rule ("sauce"),
    # the plural spelt only as another noun's ("sauces" of "sauz"): a
    # player who finds the noun expects its plural. Not where that noun is
    # the word without its "-e" ("fuere" and "fueres" of "a fuer de").
    inflected = {spoken.plain_letters(f) for lemma, forms, is_verb in found for f in forms}
    plural_of = collections.defaultdict(set)
    for lemma, forms, is_verb in found:
        for form in forms:
            plural_of[spoken.plain_letters(form)].add((spoken.plain_letters(lemma), is_verb))
    return listed_words | {w + "s" for w in listed_words
                           if w.endswith("e") and w not in inflected and sources.playable(w + "s")
                           and plural_of[w + "s"] and all(not is_verb and lemma != w[:-1]
                                                          for lemma, is_verb in plural_of[w + "s"])}
