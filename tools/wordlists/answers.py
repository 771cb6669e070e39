"""The answers of a seed word under the game's rules: every word of the list
of 3 to 7 letters whose letters are a sub-multiset of the seed's letters,
the seed itself included."""

import collections
import itertools

SEED_LETTERS = 7
MIN_ANSWER = 3
MIN_ACCEPTED = 6
MAX_ACCEPTED = 77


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
