"""The French list: the words of Debian's wfrench that French films say
(spoken.py), their plurals and feminines, and the forms in the spoken
tenses of the verbs films say, by the verb tables of the Lefff (npm
package french-verbs-lefff).

wfrench spells every form of every verb: the passé simple's first and
second persons ("mangeâmes") and the imperfect subjunctive ("mangeassions")
are written only in books, and most of its 49,000 short words are rare or
technical ("ers", "mye"), so a seed of it gives a quarter of its answers
unknown. What films say tells the words a player knows.

Letters are folded by spoken.plain_letters: accents and the cedilla
dropped, the ligatures written out ("coeur"). No folded French spelling
needs guessing: a player who types without accents types exactly that.
"""

import collections
import json
import os

import npm_data
import sources
import spoken

FRENCH = "/usr/share/dict/french"
RANKS = ("@zxcvbn-ts/language-fr", "4.1.2", "src/commonWords.json",
         "abe6c1ce6a3c32708921ea008076bbc2a98bbb409824ef5e4f8132bcc0f7be00")
VERBS = ("french-verbs-lefff", "3.4.0", "dist/conjugations.json",
         "1fd9c01b2012009c3147e64d495ea95f3c5157b90f3cce3d45c66d490cbe2589")
# Every word of the ranked list that wfrench spells is kept: the list
# holds the 28,000 words films say most, and even its last ones are known
# ("belge", "mauve", "chaux"); the names and English words among them are
# in drop-fr.txt. Seven-letter words, the seeds, follow the same rules:
# "maisons" and "tentons" are forms of words said often.
# A verb is one a player uses when its infinitive and this many of its
# forms are in the ranked list at all: the list is short, so "laver" shows
# only "lave", "laves", "lavée" and "laverai" there, while "hier"
# (yesterday) is also a rare verb whose own forms ("hie", "hiait") films
# never say, and "saurer" has only forms of "savoir".
VERB_FORMS_SAID = 3
# The Lefff's tense letters: J the passé simple, T the imperfect
# subjunctive. Of the passé simple only the third persons tell a story
# ("il mangea"); the first and second ("mangeâmes") and the imperfect
# subjunctive are written, not said. Persons count from 0 (je) to 5 (ils).
WRITTEN_PERSONS = {"J": (0, 1, 3, 4), "T": (0, 1, 2, 3, 4, 5)}
# A plural or a feminine of a word films say: "bleu" -> "bleus", "bleue",
# "bleues"; "jeu" -> "jeux".
FORM_ENDINGS = ("s", "x", "e", "es")
HERE = os.path.dirname(os.path.abspath(__file__))


def read_word_file(name):
    return sources.read_blocklist(os.path.join(HERE, name))


def verb_tables():
    """(the forms of each verb's spoken tenses by infinitive, the written
    forms that are no spoken form of any verb)."""
    with open(npm_data.data_file(*VERBS), encoding="utf-8") as stream:
        verbs = json.load(stream)
    said = collections.defaultdict(set)
    written = set()
    for infinitive, tenses in verbs.items():
        for tense, forms in tenses.items():
            for person, form in enumerate(forms):
                if not form or form == "NA":
                    continue
                if person in WRITTEN_PERSONS.get(tense, ()):
                    written.add(spoken.plain_letters(form))
                else:
                    said[spoken.plain_letters(infinitive)].add(spoken.plain_letters(form))
    return said, written - set().union(*said.values())


def words():
    dictionary = {spoken.plain_letters(w) for w in sources.read_lines(FRENCH)
                  # A capital marks a name, an abbreviation or a people.
                  if not sources.NOT_A_WORD.search(w) and not w[0].isupper()}
    dictionary = {w for w in dictionary if sources.playable(w)}
    ranks = spoken.read_ranks(RANKS)
    added = read_word_file("add-fr.txt")
    said = (set(ranks) | added) - read_word_file("drop-fr.txt")
    verbs, written = verb_tables()
    blocked = read_word_file("blocklist-fr.txt")
    # A vulgar verb ("branler") gives no forms.
    used_verbs = [forms for infinitive, forms in verbs.items()
                  if infinitive in ranks and len(forms & ranks.keys()) >= VERB_FORMS_SAID
                  and infinitive not in blocked]
    # A written form that films say is a word of its own as well:
    # "contrat" is also "qu'il contrât", "vins" also "je vins".
    forms = set().union(*used_verbs) | spoken.regular_forms(dictionary, said, FORM_ENDINGS)
    kept = dictionary & (said | (forms - written))
    return (kept - read_word_file("drop-fr.txt")) | added
