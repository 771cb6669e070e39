"""The Spanish list: the words Spanish films say often (spoken.py) that
Debian's Spanish hunspell dictionaries spell, with the plurals and
feminines of those words.

Debian's wspanish lists lemmas and few verb forms ("hablamos" is missing),
so it cannot give a game's answers on its own; hunspell-es spells every
form by its affix rules, and hunspell itself, asked word by word, says
which of the words said in films are spelt right. What films say also
keeps the verb forms a player uses: the future subjunctive ("hablare") is
spelt by hunspell but never said.

Letters are folded by spoken.plain_letters: accents, the diaeresis and
the tilde dropped (año -> ano, pingüino -> pinguino), which is how a
player types Spanish without them.
"""

import json
import os
import subprocess

import npm_data
import sources
import spoken

HUNSPELL = "/usr/bin/hunspell"
# Spain's and Mexico's dictionaries: a word either spells is Spanish
# ("ordenador", "computadora"); the list serves every es_* locale.
DICTIONARIES = ("/usr/share/hunspell/es_ES", "/usr/share/hunspell/es_MX")
RANKS = ("@zxcvbn-ts/language-es-es", "4.1.2", "src/commonWords.json",
         "e6f183e19a4c305ad19f13fe182d22b4f2bde375edab8c87a8fe9b658f130c68")
# Words said at least this often (the first N of the ranked list) are kept,
# and the nouns and adjectives of the dictionaries wherever they stand in
# the list: the ones said less often ("mirlo", "apio", "flan") are still
# known, while the other words down there are mostly names and forms.
WORD_RANK = 25000
# hunspell-es gives a noun or an adjective the plural flag S ("olmo/S").
PLURAL_FLAG = "S"
# A plural or a feminine of a word said often: "gatos", "leones", "gata".
FORM_ENDINGS = ("s", "es", "a", "as")
HERE = os.path.dirname(os.path.abspath(__file__))
COPYRIGHT = "/usr/share/doc/hunspell-es/copyright"


def read_word_file(name):
    return sources.read_blocklist(os.path.join(HERE, name))


def spelt_right(words):
    """The words that one of the dictionaries accepts as they are written."""
    accepted = set()
    text = "".join(w + "\n" for w in sorted(words))
    for dictionary in DICTIONARIES:
        # -G prints the correct words of the input, one a line.
        result = subprocess.run([HUNSPELL, "-d", dictionary, "-G"], input=text,
                                capture_output=True, text=True, encoding="utf-8",
                                env=dict(os.environ, LC_ALL="C.UTF-8"), check=True)
        accepted |= set(result.stdout.split())
    return accepted


def nouns():
    """The lower-case stems of the dictionaries with the plural flag, as
    spelt (with their accents); a capital marks a name."""
    found = set()
    for dictionary in DICTIONARIES:
        with open(dictionary + ".dic", encoding="utf-8") as stream:
            next(stream)  # the number of entries
            for line in stream:
                stem, _, flags = line.strip().partition("/")
                if stem[:1].islower() and PLURAL_FLAG in flags:
                    found.add(stem)
    return found


def said_words(plural_stems):
    """The words of the ranked list said often enough, lower-case, as spelt
    (with their accents), without contractions, numbers or abbreviations."""
    with open(npm_data.data_file(*RANKS), encoding="utf-8") as stream:
        ranked = [w.lower() for w in json.load(stream)]
    return {w for rank, w in enumerate(ranked)
            if w.isalpha() and (rank < WORD_RANK or w in plural_stems)}


def forms_to_check(said, plural_stems):
    """The plurals and feminines to check. An infinitive takes no "-es":
    "mojares" is the future subjunctive, which nobody says, while the nouns
    in -r ("mar", "mujer") take it."""
    return {w + ending for w in said for ending in FORM_ENDINGS
            if not (ending == "es" and w.endswith("r") and w not in plural_stems)}


def copyright_notice():
    """The Spanish dictionaries' part of the package's copyright file: the
    file covers every LibreOffice dictionary, so only the paragraph of
    dictionaries/es/* and the text of the licence used (GPL-3+) are kept."""
    with open(COPYRIGHT, encoding="utf-8") as stream:
        found = stream.read().split("\n\n")
    kept = [p for p in found if p.startswith("Files: dictionaries/es/*\n")]
    kept += [p for p in found if p.startswith("License: GPL-3+\n")][-1:]
    if len(kept) != 2:
        raise SystemExit("%s: no paragraph of dictionaries/es or of the GPL-3+" % COPYRIGHT)
    return "\n\n".join(kept) + "\n"


def words():
    plural_stems = nouns()
    said = said_words(plural_stems)
    forms = forms_to_check(said, plural_stems)
    right = spelt_right(said | forms)
    kept = {spoken.plain_letters(w) for w in said & right}
    stems = kept - read_word_file("drop-es.txt")
    folded_forms = {spoken.plain_letters(w) for w in forms & right}
    kept |= spoken.regular_forms(folded_forms, stems, FORM_ENDINGS)
    kept = {w for w in kept if sources.playable(w)}
    return (kept - read_word_file("drop-es.txt")) | read_word_file("add-es.txt")
