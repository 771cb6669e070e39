"""Reading hunspell dictionaries: the suffix rules of an .aff file and the
stems of a .dic file, and the words they spell."""

import collections
import re


def read_suffixes(aff_path):
    """Suffix rules by flag: (strip, add, continuation flags, condition)."""
    suffixes = collections.defaultdict(list)
    with open(aff_path, encoding="utf-8") as stream:
        lines = stream.read().split("\n")
    i = 0
    while i < len(lines):
        fields = lines[i].split()
        is_header = (len(fields) == 4 and fields[0] in ("SFX", "PFX")
                     and fields[2] in ("Y", "N") and fields[3].isdigit())
        if not is_header:
            i += 1
            continue
        count = int(fields[3])
        if fields[0] == "SFX":
            for rule in lines[i + 1:i + 1 + count]:
                parts = rule.split()
                strip = "" if parts[2] == "0" else parts[2]
                add, _, continuation = parts[3].partition("/")
                add = "" if add == "0" else add
                condition = parts[4] if len(parts) > 4 else "."
                suffixes[fields[1]].append(
                    (strip, add, continuation, re.compile("(?:%s)$" % condition)))
        i += count + 1
    return suffixes


def read_stems(dic_path):
    """(stem, flags) pairs; the first line is the count, tab lines comments."""
    stems = []
    with open(dic_path, encoding="utf-8") as stream:
        for line in stream.read().split("\n")[1:]:
            if not line or line[0] in " \t":
                continue
            stem, _, flags = line.partition("/")
            stems.append((stem, flags))
    return stems


def suffix_words(aff_path, dic_path):
    """Every word a dictionary spells with its suffix rules, a rule's
    continuation flags applied once more ("stem/A" -> "stem+a" -> "stem+a+b").
    Prefix rules (the elided articles of Italian, "l'") are left out."""
    suffixes = read_suffixes(aff_path)
    found = set()
    for stem, flags in read_stems(dic_path):
        found.add(stem)
        for form, more in apply_suffixes(stem, flags, suffixes):
            found.add(form)
            found.update(f for f, _ in apply_suffixes(form, more, suffixes))
    return found


def apply_suffixes(stem, flags, suffixes):
    for flag in flags:
        for strip, add, continuation, condition in suffixes.get(flag, ()):
            if stem.endswith(strip) and condition.search(stem):
                yield stem[:len(stem) - len(strip)] + add, continuation
