"""The answers of a seed word under the game's rules: every word of the list
of 3 to 7 letters whose letters are a sub-multiset of the seed's letters,
the seed itself included."""

import collections
import itertools

SEED_LETTERS = 7
MIN_ANSWER = 3
MIN_ACCEPTED = 6
MAX_ACCEPTED = 77
# The answer grid under the letters, as the game lays it out: answers
# shortest first, 11 to a column from x = 70, boxes 16 pixels wide on an
# 18-pixel pitch, and each column as far right of the last as the longest
# answer so far needs, plus a 9-pixel gap; the last box must end inside
# the 800-pixel window.
GRID_LEFT = 70
ANSWERS_PER_COLUMN = 11
BOX_SIZE = 16
BOX_PITCH = 18
COLUMN_GAP = 9
WINDOW_WIDTH = 800


def letter_key(word):
    return "".join(sorted(word))


def index_words(words):
    """Words grouped by their sorted letters, so that each sub-multiset of a
    seed is looked up once instead of every ordering of it."""
    groups = collections.defaultdict(list)
    for word in words:
        if MIN_ANSWER <= len(word) <= SEED_LETTERS:
            groups[letter_key(word)].append(word)
    return groups


def answers(seed, groups):
    keys = set()
    letters = letter_key(seed)
    for size in range(MIN_ANSWER, len(letters) + 1):
        keys.update("".join(c) for c in itertools.combinations(letters, size))
    return sorted(w for key in keys for w in groups.get(key, ()))


def accepted(count):
    return MIN_ACCEPTED <= count <= MAX_ACCEPTED


def grid_fits(found):
    """Whether the answer grid of these answers fits the window."""
    left, right, widest = GRID_LEFT, GRID_LEFT, 0
    for number, letters in enumerate(sorted(len(w) for w in found), 1):
        right = max(right, left + BOX_PITCH * (letters - 1) + BOX_SIZE)
        widest = max(widest, letters)
        if number % ANSWERS_PER_COLUMN == 0:
            left += widest * BOX_PITCH + COLUMN_GAP
    return right <= WINDOW_WIDTH


def playable(found):
    """Whether a seed with these answers gives a game: an accepted count of
    answers whose grid fits the window."""
    return accepted(len(found)) and grid_fits(found)


def playable_seeds(words):
    """The seven-letter words of a list that give a game, in list order."""
    groups = index_words(words)
    return [w for w in words if len(w) == SEED_LETTERS and playable(answers(w, groups))]
