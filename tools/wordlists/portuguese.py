"""The Portuguese list: the words Brazilian films say often (spoken.py)
that Debian's Portuguese hunspell dictionaries of Brazil and Portugal
spell, with the plurals and feminines of those words (spellchecked.py).

Letters are folded by spoken.plain_letters: accents, the tilde and the
cedilla dropped (coração -> coracao, pão -> pao), which is how a player
types Portuguese without them.
"""

import sys

import spellchecked

CODE = "pt"
# A word either dictionary spells is Portuguese: Brazil's spelling and
# Portugal's ("facto", "fato") both; the list serves every pt_* locale.
DICTIONARIES = ("/usr/share/hunspell/pt_BR", "/usr/share/hunspell/pt_PT")
RANKS = ("@zxcvbn-ts/language-pt-br", "4.1.1", "src/commonWords.json",
         "a67d516b5c9addbb5a53acbc73528f2691c91a5f7a6017fae54b3edc26a62f67")
# Words said at least this often (the first N of the ranked list) are kept,
# and the nouns and adjectives of the dictionaries wherever they stand in
# the list.
WORD_RANK = 25000
# A plural or a feminine of a word said often: "gatos", "mares", "gata".
FORM_ENDINGS = ("s", "es", "a", "as")
COPYRIGHT = "/usr/share/doc/hunspell-pt-br/copyright"


def is_noun(rest):
    """Portugal's dictionary tags a common noun or an adjective
    ("mar/p\\t[CAT=nc,G=m,N=s]"); Brazil's has flags only."""
    return "CAT=nc" in rest or "CAT=adj" in rest


def copyright_notice():
    return spellchecked.copyright_notice(
        COPYRIGHT, ["dictionaries/pt_BR/*", "dictionaries/pt_PT/*"], ["LGPL-3", "LGPL-2.1"])


def words():
    return spellchecked.words(sys.modules[__name__])
