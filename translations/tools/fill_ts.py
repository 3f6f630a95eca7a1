#!/usr/bin/env python3
"""Fills a .ts file from a translation list and marks the entries finished.

    fill_ts.py --export FILE.ts > SOURCES     numbered list of the texts of FILE.ts
    fill_ts.py SOURCES TRANSLATIONS FILE.ts

SOURCES holds "<n>[N]<TAB><source text>" lines (N: a plural entry), TRANSLATIONS the
"<n>[N]<TAB><translation>" lines of one language, plural forms separated by "|". Texts use
"\\n" for a line break. Entries whose source is not in the list are left as they are.
"""
import sys
import xml.etree.ElementTree as ET


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            key, text = line.split("\t", 1)
            table[key] = text.replace("\\n", "\n")
    return table


def export(ts):
    seen = {}
    for message in ET.parse(ts).getroot().iter("message"):
        key = (message.find("source").text, message.get("numerus") == "yes")
        if key not in seen:
            seen[key] = len(seen) + 1
            text = key[0].replace("\n", "\\n")
            print(f"{seen[key]}{'N' if key[1] else ''}\t{text}")


def main():
    if sys.argv[1] == "--export":
        export(sys.argv[2])
        return
    sources, translations, ts = sys.argv[1:4]
    by_source = {}
    for key, text in read_table(sources).items():
        plural = key.endswith("N")
        by_source[(text, plural)] = key
    done = read_table(translations)
    tree = ET.parse(ts)
    missing = 0
    for message in tree.getroot().iter("message"):
        plural = message.get("numerus") == "yes"
        key = by_source.get((message.find("source").text, plural))
        translation = message.find("translation")
        if key is None or key not in done:
            missing += 1
            continue
        for child in list(translation):
            translation.remove(child)
        translation.text = None
        translation.attrib.pop("type", None)
        if plural:
            for form in done[key].split("|"):
                ET.SubElement(translation, "numerusform").text = form
        else:
            translation.text = done[key]
    ET.indent(tree, space="    ")
    with open(ts, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")
    print(f"{ts}: {missing} entries without a translation")


if __name__ == "__main__":
    main()
