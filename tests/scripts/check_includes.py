#!/usr/bin/env python3
"""Checks that the includes of the sources point only downward through the layers.

    check_includes.py <src folder>

Layers, highest first: app, desktop, ui, control, then playback and db side by side, net, log,
config, model, platform. A file may include headers of its own layer and of every layer below it;
playback and db may not include each other. An include is a project include when its file name is
a header of one of the layer folders, whether written with quotes or angle brackets. Only ui,
desktop and app may include the widget, SVG and D-Bus modules of Qt. The desktop integration is a
client of the player's front and of the main window's port: it includes no header of the windows
(ui/mainwindow, ui/stationlist, ui/windows). Every offending line is printed as
"<file>:<line>: ..." and the exit status is 1 when there is any.
"""

import os
import re
import sys

RANKS = {
    "platform": 0,
    "model": 1,
    "config": 2,
    "log": 3,
    "net": 4,
    "playback": 5,
    "db": 5,
    "control": 6,
    "ui": 7,
    "desktop": 8,
    "app": 9,
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
# Qt modules only the user interface, the desktop integration and the program's main may use.
WIDGET_MODULES = ("QtWidgets", "QtSvg", "QtSvgWidgets", "QtDBus")
WIDGET_LAYERS = ("ui", "desktop", "app")
# The folders of ui that hold the windows, which the desktop integration does not include.
WINDOW_FOLDERS = ("mainwindow", "stationlist", "windows")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def may_include(layer, target):
    if layer == target:
        return True
    return RANKS[target] < RANKS[layer]


def project_headers(src):
    """File name -> layers that hold a file of that name, and file name -> the folders of ui
    that hold it."""
    headers = {}
    ui_folders = {}
    for layer in RANKS:
        folder = os.path.join(src, layer)
        if not os.path.isdir(folder):
            continue
        for root, _dirs, files in os.walk(folder):
            for name in files:
                if name.endswith(SOURCE_SUFFIXES):
                    headers.setdefault(name, set()).add(layer)
                    if layer == "ui":
                        below = os.path.relpath(root, folder).split(os.sep)[0]
                        ui_folders.setdefault(name, set()).add(below)
    return headers, ui_folders


def check(src):
    """The offending lines, each as a message naming the file and line."""
    headers, ui_folders = project_headers(src)
    problems = []
    for layer in sorted(RANKS):
        folder = os.path.join(src, layer)
        if not os.path.isdir(folder):
            continue
        for root, _dirs, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(root, name)
                shown = os.path.relpath(path, os.path.dirname(os.path.abspath(src)))
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        module = m.group(2).split("/")[0]
                        if module in WIDGET_MODULES and layer not in WIDGET_LAYERS:
                            problems.append("%s:%d: %s must not use %s"
                                            % (shown, number, layer, module))
                            continue
                        included = os.path.basename(m.group(2))
                        owners = headers.get(included)
                        if not owners:
                            continue  # a system or library header
                        if len(owners) > 1:
                            problems.append(
                                "%s:%d: %s is the name of a header in %s: the layer is ambiguous"
                                % (shown, number, included, " and ".join(sorted(owners))))
                            continue
                        target = next(iter(owners))
                        if not may_include(layer, target):
                            problems.append(
                                "%s:%d: %s must not include %s, a header of %s"
                                % (shown, number, layer, included, target))
                            continue
                        windows = ui_folders.get(included, set()) & set(WINDOW_FOLDERS)
                        if layer == "desktop" and windows:
                            problems.append(
                                "%s:%d: desktop must not include %s, a header of the windows (ui/%s)"
                                % (shown, number, included, min(windows)))
    return problems


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = check(argv[1])
    for p in problems:
        print(p)
    if problems:
        print("%d include(s) point upward or sideways" % len(problems), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
