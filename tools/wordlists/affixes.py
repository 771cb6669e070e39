"""The forms a hunspell dictionary spells for each of its entries, by its
suffix rules: the entry "coser/RED" with the rules of R, E and D gives
cose, cosen, cosí, cosiendo, cosido ...

Only the suffix flags asked for are applied; prefixes (derived words such
as "descoser") and continuation flags are left out, as the lists want the
inflections of a word, not its derivations.
"""

import re


def read_rules(aff_path):
    """{flag: [(strip, add, condition)]} of the SFX rules, the condition as
    a compiled pattern that must match the end of the word."""
    rules = {}
    with open(aff_path, encoding="utf-8") as stream:
        for line in stream:
            parts = line.split()
            if len(parts) < 5 or parts[0] != "SFX":
                continue
            flag, strip, add, condition = parts[1:5]
            strip = "" if strip == "0" else strip
            add = add.split("/", 1)[0]
            add = "" if add == "0" else add
            rules.setdefault(flag, []).append(
                (strip, add, re.compile("(?:%s)$" % condition)))
    return rules


def read_entries(dic_path):
    """(stem, flags) of each line of the dictionary, in file order."""
    entries = []
    with open(dic_path, encoding="utf-8") as stream:
        next(stream)  # the number of entries
        for line in stream:
            stem, _, flags = line.split()[0].partition("/") if line.strip() else ("", "", "")
            if stem:
                entries.append((stem, flags))
    return entries


def forms(stem, flags, rules, wanted):
    """The forms that the `wanted` flags among `flags` make of the stem."""
    made = set()
    for flag in flags:
        if flag not in wanted:
            continue
        for strip, add, condition in rules.get(flag, ()):
            if stem.endswith(strip) and condition.search(stem):
                made.add(stem[:len(stem) - len(strip)] + add)
    return made
