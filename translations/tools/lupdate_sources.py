#!/usr/bin/env python3
"""Runs lupdate over a source folder, macros included.

    lupdate_sources.py LUPDATE SOURCE_DIR [lupdate options...] -ts FILE.ts...

lupdate does not expand macros nor look into helper functions, so texts marked through a short
macro or translated through a small function of a file's own, as in

    #define T(text) QT_TRANSLATE_NOOP("TPreferencesForm", text)
    ... T("Preferred stream quality") ...

    const char* const Context = "TPreferencesForm";
    QString Tr(const char* text) { return QCoreApplication::translate(Context, text); }
    ... Tr("Playback") ...

would be missed, and so would the texts that keep their English form beside the translation
(TLocalText, src/platform/LocalText.h), written directly or through a short macro:

    #define L(text) TLocalText("TCatalogue", text)
    ... TLocalText("TCatalogue", "Cannot open %1") ... L("Database file not found: %1") ...
 Every such use in SOURCE_DIR is written out as the QT_TRANSLATE_NOOP it
stands for, into a temporary file that lupdate reads along with the folder.
"""
import os
import re
import subprocess
import sys
import tempfile

DEFINE = re.compile(r'#define\s+(\w+)\((\w+)\)\s+(?:QT_TRANSLATE_NOOP|TLocalText)\(\s*("[^"]*")\s*,'
                    r'\s*\2\s*\)')
HELPER = re.compile(r'QString\s+(\w+)\(const char\*\s*(\w+)\)\s*\{\s*'
                    r'return\s+QCoreApplication::translate\(\s*(\w+|"[^"]*")\s*,\s*\2\s*\);')
LITERALS = r'((?:"(?:[^"\\\n]|\\.)*"\s*)+)'


def wrappers(text):
    """(name, context literal) of the file's macros and helper functions."""
    found = [(macro, context) for macro, _, context in DEFINE.findall(text)]
    for name, _, context in HELPER.findall(text):
        if not context.startswith('"'):
            constant = re.search(r"\b" + context + r'\s*=\s*("[^"]*")', text)
            if not constant:
                continue
            context = constant.group(1)
        found.append((name, context))
    found.append(("TLocalText", None))
    return found


def macro_texts(source_dir):
    """The QT_TRANSLATE_NOOP lines the macro uses under `source_dir` stand for."""
    lines = []
    for folder, _, files in sorted(os.walk(source_dir)):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                text = f.read()
            for macro, context in wrappers(text):
                if context is None:  # TLocalText("context", "text")
                    pattern = r"\b" + macro + r'\(\s*("[^"]*")\s*,\s*' + LITERALS + r"\)"
                    for context_literal, literal in re.findall(pattern, text):
                        lines.append(f"QT_TRANSLATE_NOOP({context_literal}, {literal.strip()});")
                    continue
                for literal in re.findall(r"\b" + macro + r"\(\s*" + LITERALS + r"\)", text):
                    lines.append(f"QT_TRANSLATE_NOOP({context}, {literal.strip()});")
    return lines


def run(lupdate, source_dir, options, quiet=False):
    with tempfile.TemporaryDirectory() as work:
        extra = os.path.join(work, "macro-texts.cpp")
        with open(extra, "w", encoding="utf-8") as f:
            f.write("\n".join(macro_texts(source_dir)) + "\n")
        subprocess.run([lupdate, "-extensions", "cpp,h", source_dir, extra] + options,
                       check=True, stderr=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL if quiet else None)


if __name__ == "__main__":
    run(sys.argv[1], sys.argv[2], sys.argv[3:])
