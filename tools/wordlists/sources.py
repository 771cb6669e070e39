"""Reading the Debian word-list packages and the shared filter steps.

Every shipped list is made of lower-case a-z words of 3 to 7 letters: the
game's tiles cover a-z only, and its answers are 3 to 7 letters long.
"""

import re
import unicodedata

MIN_LETTERS = 3
MAX_LETTERS = 7
PLAYABLE = re.compile(r"[a-z]{%d,%d}" % (MIN_LETTERS, MAX_LETTERS))
# An apostrophe, hyphen, digit or period marks a contraction, a compound
# written in parts, a number or an abbreviation: none of them is a tile word.
NOT_A_WORD = re.compile(r"['\-0-9.]")


def read_lines(path):
    """Lines of a word-list file, trimmed, without empty lines or lines that
    hold white space inside (several words on one line).

    Debian's lists are UTF-8; upstream SCOWL files are ISO-8859-1, so a file
    that is not valid UTF-8 is read as ISO-8859-1."""
    with open(path, "rb") as stream:
        data = stream.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("iso-8859-1")
    words = []
    for line in text.split("\n"):
        line = line.strip()
        if line and not any(c.isspace() for c in line):
            words.append(line)
    return words


def fold_letters(word):
    """The word spelt with a-z only where letters have a plain spelling:
    ligatures and German umlauts written out, other accents dropped."""
    for letter, plain in (("ß", "ss"), ("æ", "ae"), ("œ", "oe"),
                          ("ä", "ae"), ("ö", "oe"), ("ü", "ue")):
        word = word.replace(letter, plain)
    decomposed = unicodedata.normalize("NFD", word)
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def playable(word):
    return PLAYABLE.fullmatch(word) is not None


def read_blocklist(path):
    """Words of a word file: one a line, '#' starts a comment.

    A vulgar verb or noun comes in many forms, and a list of them misses
    some ("furzt" but not "furzte"). So a line "forms: e en t te" names the
    endings of the file's language, and an entry "furz+" stands for every
    form the stem makes with them (furze, furzen, furzt, furzte), not for
    the bare stem, which may be an innocent word ("voegel" beside
    "voegel+")."""
    words, stems, endings = set(), set(), set()
    with open(path, encoding="utf-8") as stream:
        for number, line in enumerate(stream, 1):
            entry = line.split("#", 1)[0].strip()
            if entry.startswith("forms:"):
                endings.update(entry[len("forms:"):].split())
                continue
            if not entry:
                continue
            if re.fullmatch(r"[a-z]+\+?", entry) is None:
                raise SystemExit("%s:%d: not a lower-case a-z word or stem+: %r"
                                 % (path, number, entry))
            (stems if entry.endswith("+") else words).add(entry.rstrip("+"))
    if stems and not endings:
        raise SystemExit("%s: stems but no \"forms:\" line" % path)
    return words | {stem + ending for stem in stems for ending in endings}


def finish(words, blocklist):
    """The sorted list to ship and the blocked words that it would have held."""
    kept = {w for w in words if playable(w)}
    blocked = kept & blocklist
    # Python orders ASCII strings byte by byte, as LC_ALL=C sort does.
    return sorted(kept - blocked), sorted(blocked)
