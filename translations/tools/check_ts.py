#!/usr/bin/env python3
"""Checks the translation sources against the program.

    check_ts.py LUPDATE SOURCE_DIR FILE.ts...

Runs lupdate over SOURCE_DIR (lupdate_sources.py) into a temporary file and reports, for every .ts file: a source
text of the program that is missing (a new text nobody translated), an entry the program no
longer has, an unfinished, obsolete or empty translation, placeholders (%1, %n, %s, %d, %%)
that differ from the source in number or kind, an accelerator (&) missing, doubled or added,
and leading or trailing spaces that differ. Locations are ignored. Exit status 1 on a problem.
"""
import collections
import os
import re
import sys
import tempfile
import xml.etree.ElementTree as ET

import lupdate_sources

PLACEHOLDER = re.compile(r"%(?:\d+|n|s|d|%)")
ACCELERATOR = re.compile(r"&(?![&\s]|[a-zA-Z]+;|#\d+;)")


def entries(path):
    """{(context, source, comment, numerus): [translation element]}"""
    result = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "",
                   message.get("numerus") == "yes")
            result[key] = message.find("translation")
    return result


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text))


def accelerators(text):
    return len(ACCELERATOR.findall(text.replace("&&", "")))


def edge_spaces(text):
    return (len(text) - len(text.lstrip(" ")), len(text) - len(text.rstrip(" ")))


def check_text(source, text):
    problems = []
    if placeholders(source) != placeholders(text):
        problems.append("placeholders differ")
    if accelerators(source) != accelerators(text):
        problems.append("accelerators differ")
    if edge_spaces(source) != edge_spaces(text):
        problems.append("leading or trailing spaces differ")
    return problems


def check_file(path, program):
    problems = []
    have = entries(path)
    for key in program.keys() - have.keys():
        problems.append(f"{key[0]}: not translated (new text): {key[1]!r}")
    for key in have.keys() - program.keys():
        problems.append(f"{key[0]}: no longer in the program: {key[1]!r}")
    for key, translation in have.items():
        if key not in program:
            continue
        context, source, _, numerus = key
        kind = translation.get("type")
        if kind in ("unfinished", "obsolete", "vanished"):
            problems.append(f"{context}: {kind}: {source!r}")
            continue
        forms = [f.text or "" for f in translation.findall("numerusform")] if numerus \
            else [translation.text or ""]
        if not forms or any(not f for f in forms):
            problems.append(f"{context}: empty translation: {source!r}")
            continue
        for form in forms:
            for p in check_text(source, form):
                problems.append(f"{context}: {p}: {source!r} -> {form!r}")
    return problems


def main():
    lupdate, source_dir, *ts_files = sys.argv[1:]
    with tempfile.TemporaryDirectory() as work:
        scan = os.path.join(work, "program.ts")
        lupdate_sources.run(lupdate, source_dir, ["-silent", "-locations", "none", "-ts", scan],
                            quiet=True)
        program = entries(scan)
    failed = False
    for path in ts_files:
        problems = check_file(path, program)
        for p in problems:
            print(f"{os.path.basename(path)}: {p}")
        failed = failed or bool(problems)
    print(f"{len(program)} texts of the program checked in {len(ts_files)} languages")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
