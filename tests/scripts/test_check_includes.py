#!/usr/bin/env python3
"""Tests of the include direction check on small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_includes  # noqa: E402


class IncludeCheckTest(unittest.TestCase):
    def tree(self, files):
        top = tempfile.mkdtemp()
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", top], check=False))
        src = os.path.join(top, "src")
        for path, text in files.items():
            full = os.path.join(src, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return src

    def test_directions(self):
        base = {
            "platform/Base.h": "#pragma once\n#include <QString>\n",
            "model/glbDecl.h": '#include "Base.h"\n',
            "config/clsOptions.h": '#include "glbDecl.h"\n',
            "log/gfLog.h": '#include "clsOptions.h"\n',
            "net/clsHttp.h": '#include "gfLog.h"\n',
            "playback/bassStream.h": '#include "clsHttp.h"\n',
            "db/clsRadioDB.h": '#include "gfLog.h"\n#include "clsHttp.h"\n',
            "ui/uiMain.h": '#include "bassStream.h"\n#include "clsRadioDB.h"\n',
            "desktop/clsTray.h": '#include "uiMain.h"\n#include <QtDBus/QDBusConnection>\n',
            "app/main.cpp": '#include "uiMain.h"\n#include "clsTray.h"\n',
        }
        cases = [
            ("downward only", {}, []),
            ("config reaches up to playback",
             {"config/clsOptionGroups.h": '#include "glbDecl.h"\n  #  include <bassStream.h>\n'},
             ["src/config/clsOptionGroups.h:2: config must not include bassStream.h, "
              "a header of playback"]),
            ("db and playback stay apart",
             {"db/clsX.cpp": '#include "bassStream.h"\n',
              "playback/bassY.cpp": '// x\n#include "clsRadioDB.h"\n'},
             ["src/db/clsX.cpp:1: db must not include bassStream.h, a header of playback",
              "src/playback/bassY.cpp:2: playback must not include clsRadioDB.h, "
              "a header of db"]),
            ("the user interface is not below the core",
             {"model/clsStation.cpp": '#include "uiMain.h"\n'},
             ["src/model/clsStation.cpp:1: model must not include uiMain.h, a header of ui"]),
            ("the desktop integration sits above the user interface",
             {"ui/uiTray.cpp": '#include "clsTray.h"\n',
              "playback/bassZ.cpp": '#include "clsTray.h"\n'},
             ["src/playback/bassZ.cpp:1: playback must not include clsTray.h, "
              "a header of desktop",
              "src/ui/uiTray.cpp:1: ui must not include clsTray.h, a header of desktop"]),
            ("the desktop integration includes no window header",
             {"ui/mainwindow/frmMain.h": "#pragma once\n",
              "ui/shell/uiPort.h": "#pragma once\n",
              "desktop/clsAlarm.cpp": '#include "uiPort.h"\n#include "frmMain.h"\n',
              "app/run.cpp": '#include "frmMain.h"\n'},
             ["src/desktop/clsAlarm.cpp:2: desktop must not include frmMain.h, "
              "a header of the windows (ui/mainwindow)"]),
            ("widgets stay in the user interface",
             {"net/clsX.cpp": "#include <QtWidgets/QWidget>\n#include <QtCore/QString>\n",
              "ui/uiX.cpp": "#include <QtWidgets/QWidget>\n#include <QtSvg>\n"},
             ["src/net/clsX.cpp:1: net must not use QtWidgets"]),
            ("one name in two layers",
             {"net/Base.h": "#pragma once\n"},
             ["src/model/glbDecl.h:1: Base.h is the name of a header in net and platform: "
              "the layer is ambiguous"]),
        ]
        for title, extra, expected in cases:
            with self.subTest(title):
                src = self.tree({**base, **extra})
                self.assertEqual(check_includes.check(src), expected)
                run = subprocess.run([sys.executable, os.path.join(HERE, "check_includes.py"), src],
                                     capture_output=True, text=True, check=False)
                self.assertEqual(run.returncode, 1 if expected else 0, run.stdout + run.stderr)
                self.assertEqual(run.stdout.splitlines(), expected)


if __name__ == "__main__":
    unittest.main()
