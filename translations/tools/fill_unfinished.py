#!/usr/bin/env python3
"""Fills the unfinished entries of .ts files from a table keyed by source text.

    fill_unfinished.py TABLE.py FILE.ts...

TABLE.py defines TEXTS = {source: {language: translation or [plural forms]}}; the language is
read from each file's TS element. Entries the table has no text for stay unfinished.
"""
import runpy
import sys
import xml.etree.ElementTree as ET


def main():
    texts = runpy.run_path(sys.argv[1])["TEXTS"]
    for path in sys.argv[2:]:
        tree = ET.parse(path)
        language = tree.getroot().get("language")
        left = 0
        for message in tree.getroot().iter("message"):
            translation = message.find("translation")
            if translation.get("type") != "unfinished":
                continue
            text = texts.get(message.findtext("source"), {}).get(language)
            if text is None:
                left += 1
                continue
            for child in list(translation):
                translation.remove(child)
            del translation.attrib["type"]
            if isinstance(text, list):
                translation.text = None
                for form in text:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = text
        with open(path, "wb") as f:
            f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            tree.write(f, encoding="utf-8", xml_declaration=False)
        print(f"{path}: {left} entries left unfinished")


if __name__ == "__main__":
    main()
