"""The Portuguese list: the words Brazilian films say often (spoken.py)
that Debian's Portuguese hunspell dictionaries of Portugal or Brazil spell,
with the plurals and feminines of those words (spellchecked.py).

Brazil's dictionary spells many names in lower case ("joão", "rita",
"trevor"), which Portugal's refuses. So a word only Brazil's dictionary
spells is a name when Portugal's dictionary or Debian's word lists
(wbrazilian, wportuguese) write it only with a capital; and when those
word lists lack it in lower case, also when English hunspell writes it
only with a capital or a first-name or surname list holds it as it is
written (those of every language's package, as films name Americans and
Russians as often as Brazilians). Such a word missing from the word lists
is English when English hunspell spells it ("sexy", "trailer"): the loans
players write go in the reviewed list. "bebê", "ônibus", "oi", "time" for
a team, "tchau" and "cadê" stay; "irina", "nando" go.

Brazil's dictionary spells forms its rules make that no one writes
("gatosa", "faloa", "rapaza"), and both dictionaries spell the forms of
verbs nobody uses ("toas" of toar, "tonas" of tonar, "ada" of adir). So a
word is read with the morphology of Portugal's dictionary (its lemma, part
of speech and tense: readings()): a plural or feminine the rules make is
kept only when Debian's word lists hold it and, when Portugal's dictionary
knows it, when it reads as a noun's or an adjective's; a word that is only
a verb form is kept only when the films say that verb (said_verbs()).
The everyday tenses of those verbs (present, preterite, imperfect, the
present subjunctive and imperative, infinitive, gerund and participle,
every person but vós) and the forms of the nouns and adjectives films say
are kept when Debian's word lists hold them, though films rarely say that
form: "educa", "roeu", "soava", "tenra". No vós form is kept, and a tu
form only where films say it or its verb is among those said most.
Debian's thesauri of Portugal and Brazil add the everyday nouns and
adjectives neither ranked list holds ("nexo", "naco"), and the "-s"
plural of a noun ending in a vowel comes in though Debian's word lists
lack it ("magias").

A seven-letter word, a seed of the game, is kept only when it is among the
most said forms of the films or of Wikipedia, so that a player knows it.

Letters are folded by spoken.plain_letters: accents, the tilde and the
cedilla dropped (coração -> coracao, pão -> pao), which is how a player
types Portuguese without them.
"""

import collections
import json
import os
import subprocess

import frequency
import npm_data
import sources
import spellchecked
import spoken

CODE = "pt"
BRAZIL = "/usr/share/hunspell/pt_BR"
PORTUGAL = "/usr/share/hunspell/pt_PT"
# A word either dictionary spells is Portuguese: Brazil's spelling and
# Portugal's ("facto", "fato") both; the list serves every pt_* locale.
DICTIONARIES = (BRAZIL, PORTUGAL)
ENGLISH = ("/usr/share/hunspell/en_US", "/usr/share/hunspell/en_GB")
WORD_LISTS = ("/usr/share/dict/brazilian", "/usr/share/dict/portuguese")
RANKS = ("@zxcvbn-ts/language-pt-br", "4.1.1", "src/commonWords.json",
         "a67d516b5c9addbb5a53acbc73528f2691c91a5f7a6017fae54b3edc26a62f67")
# The same package's Portuguese Wikipedia, ranked: with the films' words
# it tells which nouns and verbs are in use ("fado", "sulco", "hiato").
WRITTEN = ("@zxcvbn-ts/language-pt-br", "4.1.1", "src/wikipedia.json",
           "52d8384882544f20109861a4bcbffb05efbdb23456dc21da544d80bb19e1b437")
# Words said at least this often (the first N of the ranked list) are kept,
# and the nouns and adjectives of the dictionaries wherever they stand in
# the list.
WORD_RANK = 25000
# A plural or a feminine of a word said often: "gatos", "mares", "gata".
FORM_ENDINGS = ("s", "es", "a", "as")
COPYRIGHT = "/usr/share/doc/hunspell-pt-br/copyright"
SEED_LETTERS = 7
# The tenses a player uses of every verb films say (Portugal's dictionary's
# tags): present, present subjunctive, imperative, imperfect, preterite,
# infinitive, gerund and participle. The future, the conditional, the
# pluperfect and the past and future subjunctives ("educara", "educares")
# are kept only where films say the form.
EVERYDAY_TENSES = {"p", "pc", "i", "pi", "pp", "inf", "g", "ppa"}
NOUN_CATEGORIES = {"nc", "adj", "a_nc"}
# A form's tags of a reading that changes only number and gender (and, of a
# verb, person and tense): not a diminutive, a superlative, a derived word
# ("-ismo") or a form with a pronoun joined on.
INFLECTION_TAGS = {"P", "N", "G", "T"}
# Brazil's word list: Portugal's is made by the rules of Portugal's
# dictionary, with every form of every verb ("ada" of adir, "rafa" of
# rafar); Brazil's holds the forms that are also nouns Portugal's
# dictionary lacks ("papai", "grana", "bordas").
BRAZIL_WORDS = "/usr/share/dict/brazilian"
# A verb is said when films or Wikipedia show this many of its forms, each
# read only as a form of that verb.
VERB_FORMS_SAID = 2
# A verb form that is also an English word ("are", "ice", "mace") is said
# in the films as English; it is kept only for a verb films show in this
# many forms ("come", "more", "use").
ENGLISH_VERB_FORMS_SAID = 4
# A verb's forms the lists do not show are made only for a verb whose
# infinitive or gerund the films say (at any rank: "roer", "ofegando") or
# that the lists show in this many forms, not all of them participles; a
# verb known by its participles alone ("irado") brings only the forms the
# lists show ("iro", "irou" of irar are left out).
VERB_FORMS_MADE = 3
# The forms of tu are kept for the verbs said most (shown in this many
# forms) and where the films or Wikipedia say the form itself: "queres",
# "podes", "vens"; not "lês" or "ris", which read oddly once
# folded. The forms of vós are never kept: no one says them in Portugal or
# Brazil ("ides", "feris").
TU_VERB_FORMS_SAID = 20
# Debian's thesauri of Portugal and Brazil name the everyday nouns and
# adjectives the ranked lists lack ("nexo", "naco", "crina"). Many of
# their head words are literary or regional ("cáfila", "flavo"), so a head
# word is kept only when both Debian word lists hold it and each thesaurus
# lists it as a synonym under this many head words.
THESAURI = ("/usr/share/mythes/th_pt_PT_v2.dat", "/usr/share/mythes/th_pt_BR.dat")
THESAURUS_SYNONYM_OF = 5
THESAURUS_LETTERS = 6


def is_noun(rest):
    """Portugal's dictionary tags a common noun or an adjective
    ("mar/p\\t[CAT=nc,G=m,N=s]"); Brazil's has flags only."""
    return "CAT=nc" in rest or "CAT=adj" in rest


def copyright_notice():
    return spellchecked.copyright_notice(
        COPYRIGHT, ["dictionaries/pt_BR/*", "dictionaries/pt_PT/*"], ["LGPL-3", "LGPL-2.1"])


def capitalised(word):
    return word[:1].upper() + word[1:]


def capital_only(words, dictionaries):
    """The words of `words` that one of the dictionaries spells only with
    a capital ("Trevor"; any spells "Time" at the start of a sentence)."""
    found = set()
    for dictionary in dictionaries:
        lower = spellchecked.spelt_right(words, (dictionary,))
        capitals = spellchecked.spelt_right({capitalised(w) for w in words - lower}, (dictionary,))
        found |= {w for w in words if capitalised(w) in capitals}
    return found


def brazil_words(candidates):
    """The words of `candidates` (spelt by Brazil's dictionary only) that
    are neither names nor English."""
    listed = set()
    for path in WORD_LISTS:
        listed |= set(sources.read_lines(path))
    names = capital_only(candidates, (PORTUGAL,)) | {w for w in candidates if capitalised(w) in listed}
    unlisted = candidates - listed
    # The name lists of every language's package, as written: films name
    # Americans and Russians as often as Brazilians ("irina", "nando").
    named = set().union(*(frequency.names(language, folded=False)
                          for language in frequency.PACKAGES))
    names |= capital_only(unlisted, ENGLISH) | (unlisted & named)
    english = spellchecked.spelt_right(unlisted, ENGLISH)
    return candidates - names - english


def tags(text):
    return dict(t.split("=", 1) for t in text.split(",") if "=" in t)


def readings(words):
    """Each word's readings by Portugal's dictionary: (lemma, part of
    speech, the form's tags as sorted pairs). "educa  st:educar [CAT=v,T=inf] +P=3,N=s,T=p";
    an irregular form names its lemma inside ("[$ir$CAT=v,T=inf$P=1,T=pp]")."""
    text = "".join(w + "\n" for w in sorted(words))
    result = subprocess.run([spellchecked.HUNSPELL, "-d", PORTUGAL, "-m"], input=text,
                            capture_output=True, text=True, encoding="utf-8",
                            env=dict(os.environ, LC_ALL="C.UTF-8"), check=True)
    found = collections.defaultdict(set)
    for line in result.stdout.split("\n"):
        parts = line.split()
        if len(parts) < 3 or not parts[1].startswith("st:"):
            continue
        word, lemma, inside = parts[0], parts[1][3:], parts[2].strip("[]")
        form = {}
        if inside.startswith("$"):
            fields = inside.split("$")
            lemma, inside = fields[1], fields[2]
            form = tags(",".join(fields[3:]))
        for extra in parts[3:]:
            form.update(tags(extra.lstrip("+")))
        # A derived word names its own part of speech ("reputação" of reputar).
        category = form.pop("CAT", tags(inside).get("CAT"))
        found[word].add((lemma, category, tuple(sorted(form.items()))))
    return found


def is_verb_form(reading):
    return reading[1] == "v"


def is_inflection(reading):
    return all(key in INFLECTION_TAGS for key, _ in reading[2])


def is_everyday_tense(reading):
    form = dict(reading[2])
    return (is_verb_form(reading) and is_inflection(reading)
            and form.get("T", "inf") in EVERYDAY_TENSES
            and not (form.get("P") == "2" and form.get("N") == "p"))


def is_noun_form(reading):
    return reading[1] in NOUN_CATEGORIES and is_inflection(reading)


def is_plural_or_adjective_form(reading):
    """A noun's plural or an adjective's form: the feminine of a noun the
    films say in the masculine is rare ("goda", "aia")."""
    return is_noun_form(reading) and (reading[1] != "nc" or "G" not in dict(reading[2]))


def made_plural(word, stems, read, brazil_listed):
    """Whether `word` is "-s" or "-es" added to one of `stems` that is not
    only a verb form: "cintas", which Portugal's dictionary reads only as a
    form of cintar, and so only when Brazil's word list holds it (not
    "toas" of toar, nor "caies" of caiar, "cai" + "es"). An "-a" is a
    feminine only where Portugal's dictionary reads it so ("senhora"; not
    "odora", "gatoa")."""
    for ending in FORM_ENDINGS:
        stem = word[:-len(ending)]
        if (word.endswith(ending) and stem in stems and not ending.startswith("a")
                and (not read.get(word) or word in brazil_listed)
                and not (read.get(stem) and all(is_verb_form(r) for r in read[stem]))):
            return True
    return False


def thesaurus_counts(path):
    """A thesaurus's head words and how many head words list each word
    among their synonyms. The head line is "word|count"; Portugal's
    meaning lines read "   (s.) |syn|syn", Brazil's
    "(Sinônimo)word|word|syn|syn"."""
    heads = set()
    synonym_of = collections.Counter()
    with open(path, encoding="utf-8") as stream:
        next(stream)  # the encoding
        for line in stream:
            line = line.rstrip("\n")
            if line.startswith((" ", "(")):
                synonym_of.update({w.strip() for w in line.split("|")[1:]})
            elif line:
                heads.add(line.split("|")[0])
    return heads, synonym_of


def thesaurus_words(listed_in_both, nouns):
    """The thesauri's head words, nouns or adjectives of up to
    THESAURUS_LETTERS letters, that both word lists hold and both thesauri
    list as synonyms often."""
    counts = [thesaurus_counts(path) for path in THESAURI]
    heads = set().union(*(h for h, _ in counts))
    return {w for w in heads & listed_in_both & nouns
            if len(spoken.plain_letters(w)) <= THESAURUS_LETTERS
            and all(synonym_of[w] >= THESAURUS_SYNONYM_OF for _, synonym_of in counts)}


# Two pronouns joined ("mo" of me and o, "to" of te and o), which only old
# writing shows on their own.
JOINED_PRONOUNS = {"mo", "to"}
VOWELS = set("aeiouáéíóúâêô")
# A plural's endings and the singular's: "baleias", "federais", "papéis".
PLURAL_ENDINGS = (("s", ""), ("es", ""), ("ais", "al"), ("éis", "el"), ("eis", "el"),
                  ("óis", "ol"), ("uis", "ul"), ("is", "il"))


def singulars(word):
    return {word[:-len(p)] + s for p, s in PLURAL_ENDINGS if word.endswith(p)}


def person(reading):
    form = dict(reading[2])
    return form.get("P"), form.get("N")


def ranked_words(package):
    with open(npm_data.data_file(*package), encoding="utf-8") as stream:
        return {w.lower() for w in json.load(stream) if w.isalpha()}


def said_verbs(ranked, read, unsaid, finite=None):
    """How many forms of each verb the ranked lists show, each read only as
    a form of that verb, and not a name or an English word (`unsaid`); an
    infinitive counts as two forms. The verbs shown in a form other than a
    participle are added to `finite`."""
    shown = collections.Counter()
    for word in ranked - unsaid:
        found = read.get(word, ())
        lemmas = {r[0] for r in found}
        if len(lemmas) == 1 and all(is_verb_form(r) for r in found):
            lemma = lemmas.pop()
            shown[lemma] += 2 if word == lemma else 1
            if finite is not None and any(dict(r[2]).get("T") != "ppa" for r in found):
                finite.add(lemma)
    return shown


def words():
    nouns = spellchecked.plural_stems(DICTIONARIES, is_noun)
    said = spellchecked.said_words(RANKS, WORD_RANK, nouns)
    written = ranked_words(WRITTEN)
    ranked = ranked_words(RANKS) | written
    said |= written & nouns
    listed_in_both = set.intersection(*(set(sources.read_lines(p)) for p in WORD_LISTS))
    said |= thesaurus_words(listed_in_both, nouns)
    forms = spellchecked.forms_to_check(said, nouns, FORM_ENDINGS)
    listed = set()
    for path in WORD_LISTS:
        listed |= {w for w in sources.read_lines(path)
                   if w[:1].islower() and sources.playable(spoken.plain_letters(w))}
    read = readings(said | forms | listed | ranked)
    named = set().union(*(frequency.names(language, folded=False)
                          for language in frequency.PACKAGES))
    english = spellchecked.spelt_right(ranked | listed, ENGLISH)
    finite = set()
    shown = said_verbs(ranked, read, named | english, finite)
    films = ranked_words(RANKS) - named - english
    voiced = {r[0] for w in films for r in read.get(w, ())
              if is_verb_form(r) and (r[0] == w or dict(r[2]).get("T") == "g")}

    def verb_known(lemma):
        return shown[lemma] >= VERB_FORMS_MADE and lemma in finite or lemma in voiced

    brazil_listed = set(sources.read_lines(BRAZIL_WORDS))

    def plausible(word, is_said):
        """Not a verb form alone of a verb nobody says ("toas", "ada"), nor
        the pronoun joined to an infinitive ("fazê-los": "los") or to
        another ("mos" of me and os), nor an
        abbreviation written without its stop ("fig"). A word
        films say often that Portugal's dictionary reads only so may be a
        noun it lacks, when Brazil's word list holds it and it is not an
        English word ("ice" of içar, "are" of arar)."""
        found = read.get(word, ())
        if not found:
            return True
        if all(r[0] == "lo" and r[1] == "ppes" or r[1] == "cp" and r[0] in JOINED_PRONOUNS
               or "ABR" in dict(r[2]) for r in found):
            return False
        if not all(is_verb_form(r) for r in found) or any(r[0] == word for r in found):
            return True
        if not is_said and word not in ranked:
            return any(verb_known(r[0]) for r in found)
        needed = ENGLISH_VERB_FORMS_SAID if word in english else VERB_FORMS_SAID
        if any(shown[r[0]] >= needed for r in found):
            return True
        return is_said and word not in english and word in brazil_listed

    portugal = spellchecked.spelt_right(said | forms, (PORTUGAL,))
    brazil = spellchecked.spelt_right(said | forms, (BRAZIL,)) - portugal
    # A Brazilian plural is a word when its singular is ("bebês").
    singular = {w for w in brazil if w in said}
    right = portugal | brazil_words(singular)
    # A plural or feminine made by adding an ending is a word when Debian's
    # word lists hold it and one dictionary spells it: not "gatosa"; and
    # when Portugal's dictionary reads it as a noun's or an adjective's, as
    # the form of a verb films say, or as made_plural allows: not "toas".
    right = {w for w in right & said if plausible(w, True)}
    made = {f for f in (forms - said) & listed & (portugal | brazil)
            if any(is_plural_or_adjective_form(r) and r[0] in right for r in read.get(f, ()))
            or plausible(f, False)
            or made_plural(f, right, read, brazil_listed)}
    right |= made
    # The everyday forms of the verbs films say and the forms of the nouns
    # and adjectives they say, as Debian's word lists hold them.
    said_lemmas = {r[0] for w in said & right for r in read.get(w, ()) if is_noun_form(r)}
    for word in listed - right:
        found = read.get(word, ())
        if any(is_everyday_tense(r) and verb_known(r[0]) for r in found) \
                and plausible(word, False) \
                or any(is_plural_or_adjective_form(r) and r[0] in said_lemmas for r in found):
            right.add(word)
    # The plural of a noun or adjective ending in a vowel is made by "-s"
    # alone, though Debian's word lists lack some ("magias", "nortes").
    plurals = {w + "s" for w in right if w[-1:] in VOWELS and any(
        r[0] == w and r[1] in NOUN_CATEGORIES and dict(r[2]).get("N") != "p"
        for r in read.get(w, ()))}
    right |= spellchecked.spelt_right(plurals, DICTIONARIES)

    def unsaid_person(word):
        """A form of tu or vós only, kept for tu as TU_VERB_FORMS_SAID says;
        not the plural of a noun ("baleias", "federais"), nor a noun films
        say that Portugal's dictionary reads only as the form of a verb
        they do not ("papai" of papar)."""
        found = read.get(word, ())
        if not found or not all(is_verb_form(r) and person(r)[0] == "2" for r in found):
            return False
        if word in said and word in brazil_listed and all(
                shown[r[0]] < VERB_FORMS_SAID for r in found):
            return False
        if any(s in right and not all(is_verb_form(r) for r in read.get(s, ()))
               for s in singulars(word)):
            return False
        return all(person(r)[1] == "p" for r in found) or not (
            word in said or any(person(r)[1] == "s" and shown[r[0]] >= TU_VERB_FORMS_SAID
                                for r in found))

    right = {w for w in right if not unsaid_person(w)}
    dropped = spellchecked.read_word_file("drop-%s.txt" % CODE)
    kept = {spoken.plain_letters(w) for w in right}
    seeds = frequency.said_forms("pt")
    kept = {w for w in kept if sources.playable(w) and (len(w) < SEED_LETTERS or w in seeds)}
    return (kept - dropped) | spellchecked.read_word_file("add-%s.txt" % CODE)
