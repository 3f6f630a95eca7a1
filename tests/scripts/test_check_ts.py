#!/usr/bin/env python3
"""Cases of translations/tools/check_ts.py: what it must report and what it must let pass."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.join(HERE, "..", "..", "translations", "tools")
sys.path.insert(0, TOOLS)
import check_ts  # noqa: E402

LUPDATE = sys.argv[1] if len(sys.argv) > 1 else "lupdate"


class TextRules(unittest.TestCase):
    def test_table(self):
        cases = [
            # source, translation, problems expected
            ("&Play", "&Abspielen", []),
            ("&Play", "Abspielen", ["accelerators differ"]),
            ("Play", "&Abspielen", ["accelerators differ"]),
            ("&Play", "&Ab&spielen", ["accelerators differ"]),
            ("Rock && Pop", "Rock && Pop", []),
            ("Tom &amp; Jerry", "Tom &amp; Jerry", []),
            ("%1 of %2", "%2 von %1", []),
            ("%1 of %2", "%1 von", ["placeholders differ"]),
            ("%s (ID %d)", "%d (ID %s)", []),
            ("%s (ID %d)", "%1 (ID %d)", ["placeholders differ"]),
            ("Buffering... %d%%", "Puffern... %d %", ["placeholders differ"]),
            ("%n songs", "%n Titel", []),
            (" min", " Min.", []),
            (" min", "Min.", ["leading or trailing spaces differ"]),
        ]
        for source, translation, expected in cases:
            with self.subTest(source=source, translation=translation):
                self.assertEqual(check_ts.check_text(source, translation), expected)


class Files(unittest.TestCase):
    def test_new_unfinished_and_gone_texts_are_reported(self):
        with tempfile.TemporaryDirectory() as work:
            src = os.path.join(work, "src")
            os.mkdir(src)
            with open(os.path.join(src, "form.cpp"), "w") as f:
                f.write(textwrap.dedent("""\
                    #define T(text) QT_TRANSLATE_NOOP("TTable", text)
                    const char* const Table[] = {T("From a "
                                                   "table")};
                    void TForm::Build() {
                        tr("&Play");
                        tr("Stop");
                        tr("New text");
                        tr("%n stations", nullptr, 2);
                    }
                    """))
            ts = os.path.join(work, "x_de.ts")
            with open(ts, "w") as f:
                f.write(textwrap.dedent("""\
                    <?xml version="1.0" encoding="utf-8"?>
                    <!DOCTYPE TS>
                    <TS version="2.1" language="de">
                    <context><name>TForm</name>
                    <message><source>&amp;Play</source><translation>&amp;Abspielen</translation></message>
                    <message><source>Stop</source><translation type="unfinished">Stopp</translation></message>
                    <message><source>Gone</source><translation>Weg</translation></message>
                    <message numerus="yes"><source>%n stations</source><translation><numerusform>%n Sender</numerusform><numerusform>Sender</numerusform></translation></message>
                    </context>
                    </TS>
                    """))
            result = subprocess.run(
                [sys.executable, os.path.join(TOOLS, "check_ts.py"), LUPDATE, src, ts],
                capture_output=True, text=True)
            self.assertEqual(result.returncode, 1, result.stdout)
            out = result.stdout
            self.assertIn("not translated (new text): 'New text'", out)
            self.assertIn("TTable: not translated (new text): 'From a table'", out)
            self.assertIn("unfinished: 'Stop'", out)
            self.assertIn("no longer in the program: 'Gone'", out)
            self.assertIn("placeholders differ: '%n stations' -> 'Sender'", out)
            self.assertNotIn("'&Play'", out)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
