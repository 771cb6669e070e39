"""The Spanish list: the words Spanish films say often (spoken.py) that
Debian's Spanish hunspell dictionaries spell, with the plurals and
feminines of those words (spellchecked.py).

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

import sys

import spellchecked

CODE = "es"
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
# A plural or a feminine of a word said often: "gatos", "leones", "gata".
FORM_ENDINGS = ("s", "es", "a", "as")
COPYRIGHT = "/usr/share/doc/hunspell-es/copyright"


def is_noun(flags):
    """hunspell-es gives a noun or an adjective the plural flag S
    ("olmo/S")."""
    return "S" in flags


def copyright_notice():
    return spellchecked.copyright_notice(COPYRIGHT, ["dictionaries/es/*"], ["GPL-3+"])


def words():
    return spellchecked.words(sys.modules[__name__])
