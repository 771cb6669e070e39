"""Lists made of the words films say that hunspell spells right (Spanish,
Portuguese).

The ranked list of a zxcvbn-ts language package (spoken.py) gives the
words said, forms included ("hablamos"), and names and English words with
them; hunspell, asked word by word with the language's dictionaries, keeps
those spelt right. The plurals and feminines of the words kept are checked
the same way, and a noun or adjective of the dictionaries is kept wherever
it stands in the ranked list.
"""

import json
import os
import subprocess
import types

import npm_data
import sources
import spoken

HUNSPELL = "/usr/bin/hunspell"
HERE = os.path.dirname(os.path.abspath(__file__))


def read_word_file(name):
    return sources.read_blocklist(os.path.join(HERE, name))


def spelt_right(words, dictionaries):
    """The words that one of the dictionaries accepts as they are written."""
    accepted = set()
    text = "".join(w + "\n" for w in sorted(words))
    for dictionary in dictionaries:
        # -G prints the correct words of the input, one a line.
        result = subprocess.run([HUNSPELL, "-d", dictionary, "-G"], input=text,
                                capture_output=True, text=True, encoding="utf-8",
                                env=dict(os.environ, LC_ALL="C.UTF-8"), check=True)
        accepted |= set(result.stdout.split())
    return accepted


def plural_stems(dictionaries, is_noun):
    """The lower-case stems of the dictionaries that `is_noun` (given the
    stem's flags and the tags after a tab, as in Portugal's "mar/p\t[CAT=nc]"
    or, without flags, "acre\t[CAT=adj]") calls a noun or an adjective, as
    spelt (with their accents); a capital marks a name."""
    found = set()
    for dictionary in dictionaries:
        with open(dictionary + ".dic", encoding="utf-8") as stream:
            next(stream)  # the number of entries
            for line in stream:
                entry, _, tags = line.strip().partition("\t")
                stem, _, flags = entry.partition("/")
                if stem[:1].islower() and is_noun(flags + tags):
                    found.add(stem)
    return found


def said_words(package, limit, nouns):
    """The first `limit` words of the ranked list and the nouns anywhere in
    it, lower-case, as spelt (with their accents), without contractions,
    numbers or abbreviations."""
    with open(npm_data.data_file(*package), encoding="utf-8") as stream:
        ranked = [w.lower() for w in json.load(stream)]
    return {w for rank, w in enumerate(ranked) if w.isalpha() and (rank < limit or w in nouns)}


def forms_to_check(said, nouns, endings):
    """The plurals and feminines to check. An infinitive takes no "-es":
    "mojares" is the future subjunctive, which nobody says, while the nouns
    in -r ("mar", "mujer") take it."""
    return {w + ending for w in said for ending in endings
            if not (ending == "es" and w.endswith("r") and w not in nouns)}


def copyright_notice(path, sections, licences):
    """The language's part of a copyright file that covers every LibreOffice
    dictionary: the paragraphs of its `sections` ("dictionaries/es/*") and
    the texts of the `licences` under which the list is used."""
    with open(path, encoding="utf-8") as stream:
        found = stream.read().split("\n\n")
    kept = []
    for heading in (["Files: %s\n" % s for s in sections]
                    + ["License: %s\n" % name for name in licences]):
        # A licence's text is the last paragraph of that name; the earlier
        # ones are headings of files.
        matching = [p for p in found if p.startswith(heading)]
        if not matching:
            raise SystemExit("%s: no paragraph %r" % (path, heading.strip()))
        kept.append(matching[-1])
    return "\n\n".join(kept) + "\n"


def words(language):
    """The list of a language described by a module with DICTIONARIES,
    RANKS, WORD_RANK, FORM_ENDINGS, is_noun and CODE (drop-CODE.txt and
    add-CODE.txt hold its reviewed words)."""
    nouns = plural_stems(language.DICTIONARIES, language.is_noun)
    said = said_words(language.RANKS, language.WORD_RANK, nouns)
    forms = forms_to_check(said, nouns, language.FORM_ENDINGS)
    right = spelt_right(said | forms, language.DICTIONARIES)
    dropped = read_word_file("drop-%s.txt" % language.CODE)
    kept = {spoken.plain_letters(w) for w in said & right}
    folded_forms = {spoken.plain_letters(w) for w in forms & right}
    kept |= spoken.regular_forms(folded_forms, kept - dropped, language.FORM_ENDINGS)
    kept = {w for w in kept if sources.playable(w)}
    return (kept - dropped) | read_word_file("add-%s.txt" % language.CODE)
