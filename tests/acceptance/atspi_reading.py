#!/usr/bin/python3
"""Reads a running program's windows over AT-SPI, the way a screen reader does, and prints what
it hears as JSON: one entry per accessible object that is showing, with its role, name,
description and (for objects with a text interface) text.

usage: atspi_reading.py APPLICATION-NAME

Runs on the session bus of DBUS_SESSION_BUS_ADDRESS (the accessibility bus is found through it).
Needs the system's Python with python3-pyatspi; exit status 2 when the application is not on
the accessibility bus.
"""

import json
import sys

import pyatspi


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, -1)


def walk(accessible, depth=0):
    if accessible is None or depth > 40:
        return
    states = accessible.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    yield {
        "role": accessible.getRoleName(),
        "name": accessible.name or "",
        "description": accessible.description or "",
        "text": text_of(accessible),
    }
    for child in accessible:
        yield from walk(child, depth + 1)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.name == argv[1]:
            entries = []
            for window in application:
                entries.extend(walk(window))
            json.dump(entries, sys.stdout, ensure_ascii=False, indent=1)
            return 0
    names = [a.name for a in desktop if a is not None]
    print(f"atspi_reading: {argv[1]} is not on the accessibility bus (there: {names})",
          file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
