#!/usr/bin/env python3
"""Checks the README's map of the game: every folder it names exists, every test folder holds tests, and every
feature folder of the models and the screens is named in it. Usage: ReadmeMap.py <checkout>."""
import os
import re
import sys

MODELS = "GameFramework/GameClass/Modules"
SCREENS = "GameFramework/GameLayer/GameMainLayer"


def rows(readme):
    """The cells of the map's rows, below its heading and its two header lines."""
    text = readme.split("### Where each part of the game lives", 1)
    if len(text) < 2:
        sys.exit("README: the map's heading is missing")
    lines = [l for l in text[1].split("\n## ", 1)[0].splitlines() if l.startswith("|")]
    if len(lines) < 3:
        sys.exit("README: the map has no rows")
    return [[c.strip() for c in l.strip().strip("|").split("|")] for l in lines[2:]]


def main():
    root = sys.argv[1]
    table = rows(open(os.path.join(root, "README.md"), encoding="utf-8").read())
    faults = []
    named = {MODELS: set(), SCREENS: set()}

    def find(name, bases):
        for base in bases:
            path = os.path.join(root, base, name)
            if os.path.isdir(path):
                return os.path.normpath(os.path.join(base, name))
        faults.append("%s: no such folder below %s" % (name, " or ".join(b or "the checkout" for b in bases)))
        return None

    for cells in table:
        if len(cells) != 5:
            faults.append("a row without five cells: %s" % cells)
            continue
        part, models, screens, _, tests = cells
        for name in re.findall(r"`([^`]+)`", models):
            found = find(name, [MODELS, ""])
            if found:
                named[MODELS].add(found)
        for name in re.findall(r"`([^`]+)`", screens):
            found = find(name, [SCREENS, ""])
            if found:
                named[SCREENS].add(found)
        for name in re.findall(r"`([^`]+)`", tests):
            found = find(name, ["Tests/GameFramework", "Tests"])
            if found and not any(f.endswith(".cpp") for _, _, files in os.walk(os.path.join(root, found))
                                 for f in files):
                faults.append("%s (%s): holds no test" % (found, part))
    for base, seen in named.items():
        for entry in sorted(os.listdir(os.path.join(root, base))):
            folder = os.path.join(base, entry)
            if os.path.isdir(os.path.join(root, folder)) and folder not in seen:
                faults.append("%s: not named in the map" % folder)
    for fault in faults:
        print("README map: " + fault)
    print("README map: %d parts, %d faults" % (len(table), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
