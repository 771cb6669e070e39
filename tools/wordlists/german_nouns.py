"""Telling German nouns from names and abbreviations.

wngerman writes every noun with a capital, like names and abbreviations. The
hunspell-de-de dictionary comes from the same source (igerman98) and tells
them apart through its affix flags: a noun's stem carries inflection flags
(plural endings and the like), while a name carries none but the genitive
"s" and the compounding and place-adjective flags, and an abbreviation is
stored with its period ("Abk.").
"""

from hunspell import read_stems, read_suffixes

# Flags that inflect nothing on their own: compounding, case shifting inside
# compounds, "only in compounds", "needs an affix", "forbidden", "keep case",
# "no suggestion", circumfix.
COMPOUND_ONLY_SUFFIXES = set("egj")
NEEDS_AFFIX = "h"
ONLY_IN_COMPOUND = "o"
FORBIDDEN = "d"
NO_SUGGESTION = "n"
# Names take the genitive (S), the compounding flag (m) and the adjective
# of a place ("Londoner", R): "Isar/m", "Korea/Sm", "London/RSm". Real
# nouns with no other flag ("Abo/S", "Nacken/Sm") must come from another
# source.
NAME_FLAGS = set("SmR")


def word_forms(stem, flags, suffixes):
    """The stand-alone words that one stem and its suffix flags spell."""
    forms = set() if NEEDS_AFFIX in flags else {stem}
    for flag in flags:
        if flag in COMPOUND_ONLY_SUFFIXES:
            continue
        for strip, add, continuation, condition in suffixes.get(flag, ()):
            if ONLY_IN_COMPOUND in continuation:
                continue
            if stem.endswith(strip) and condition.search(stem):
                forms.add(stem[:len(stem) - len(strip)] + add)
    return forms


class NounRule:
    """What hunspell-de-de says about the capitalised words of wngerman."""

    def __init__(self, aff_path, dic_path):
        suffixes = read_suffixes(aff_path)
        stems = read_stems(dic_path)
        self.stems = {stem for stem, _ in stems}
        # A form is a name when every stem that spells it is a name stem.
        self.name_form = {}
        for stem, flags in stems:
            if FORBIDDEN in flags:
                continue
            is_name = set(flags.replace(NO_SUGGESTION, "")) <= NAME_FLAGS
            for form in word_forms(stem, flags, suffixes):
                self.name_form[form] = self.name_form.get(form, True) and is_name

    def is_abbreviation(self, word):
        return word + "." in self.stems

    def lower_noun(self, word):
        """The capitalised word lower-cased when it is a noun, else None.
        A word that no stem spells alone is a compound, hence a noun."""
        if any(c.isupper() for c in word[1:]):
            return None
        if self.is_abbreviation(word) or self.name_form.get(word, False):
            return None
        return word.lower()
