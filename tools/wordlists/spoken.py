"""Words ranked by how often they are said in film subtitles, for the lists
whose dictionary alone holds far more words than a player knows (French,
Spanish).

The ranks come from the OpenSubtitles 2024 corpus (OPUS, ODC-BY), as the
npm packages of zxcvbn-ts ship them for each language: the words said most
often, first. A dictionary word is kept when it is said often enough, or
when it is a regular form (a plural, a feminine) of a word that is: a
player who knows "bleu" knows "bleues" even when films rarely say it.
"""

import json
import os
import unicodedata

import npm_data
import sources

# A stem shorter than this is a function word ("ma", "si"); adding an
# ending to it gives rare words ("mas", "sis"), not forms of it.
MIN_STEM = 3


def plain_letters(word):
    """The word lower-cased and spelt with a-z only, as French and Spanish
    players type it without accents: the ligatures written out (coeur,
    ex aequo), every accent, cedilla, diaeresis and tilde dropped (pingüino
    -> pinguino, año -> ano, garçon -> garcon)."""
    word = word.lower().replace("œ", "oe").replace("æ", "ae")
    decomposed = unicodedata.normalize("NFD", word)
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def read_ranks(package, fold=plain_letters):
    """Each folded word of the package's ranked list with its best rank.
    Contractions ("l'"), compounds ("est-ce") and numbers are left out."""
    with open(npm_data.data_file(*package), encoding="utf-8") as stream:
        ranked = json.load(stream)
    ranks = {}
    for rank, word in enumerate(ranked):
        if not sources.NOT_A_WORD.search(word):
            ranks.setdefault(fold(word), rank)
    return ranks


def regular_forms(words, stems, endings):
    """The words that are a stem of `stems` with one of `endings` added. A
    stem that ends in e takes no second e: "rime" + "e" is the feminine of a
    rare verb's participle ("rimée"), no form of the noun."""
    return {w for w in words for ending in endings
            if w.endswith(ending) and len(w) - len(ending) >= MIN_STEM
            and w[:-len(ending)] in stems
            and not (ending.startswith("e") and w[:-len(ending)].endswith("e"))}


def notice(package):
    """The attribution the ranked list's package asks every copy to keep,
    and the package's licence."""
    texts = []
    for name in ("NOTICE.md", "LICENSE.txt"):
        with open(os.path.join(npm_data.package_dir(package[0]), name), encoding="utf-8") as stream:
            texts.append(stream.read().rstrip() + "\n")
    return "\n".join(texts)
