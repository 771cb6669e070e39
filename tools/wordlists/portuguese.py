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

A seven-letter word, a seed of the game, is kept only when it is among the
most said forms of the films or of Wikipedia, so that a player knows it.

Letters are folded by spoken.plain_letters: accents, the tilde and the
cedilla dropped (coração -> coracao, pão -> pao), which is how a player
types Portuguese without them.
"""

import frequency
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
# Words said at least this often (the first N of the ranked list) are kept,
# and the nouns and adjectives of the dictionaries wherever they stand in
# the list.
WORD_RANK = 25000
# A plural or a feminine of a word said often: "gatos", "mares", "gata".
FORM_ENDINGS = ("s", "es", "a", "as")
COPYRIGHT = "/usr/share/doc/hunspell-pt-br/copyright"
SEED_LETTERS = 7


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


def words():
    nouns = spellchecked.plural_stems(DICTIONARIES, is_noun)
    said = spellchecked.said_words(RANKS, WORD_RANK, nouns)
    forms = spellchecked.forms_to_check(said, nouns, FORM_ENDINGS)
    portugal = spellchecked.spelt_right(said | forms, (PORTUGAL,))
    brazil = spellchecked.spelt_right(said | forms, (BRAZIL,)) - portugal
    # A Brazilian plural is a word when its singular is ("bebês").
    singular = {w for w in brazil if w in said}
    right = portugal | brazil_words(singular)
    right |= {f for f in brazil & forms
              if any(f.endswith(e) and f[:-len(e)] in right for e in FORM_ENDINGS)}
    dropped = spellchecked.read_word_file("drop-%s.txt" % CODE)
    kept = {spoken.plain_letters(w) for w in said & right}
    folded_forms = {spoken.plain_letters(w) for w in forms & right}
    kept |= spoken.regular_forms(folded_forms, kept - dropped, FORM_ENDINGS)
    seeds = frequency.said_forms("pt")
    kept = {w for w in kept if sources.playable(w) and (len(w) < SEED_LETTERS or w in seeds)}
    return (kept - dropped) | spellchecked.read_word_file("add-%s.txt" % CODE)
