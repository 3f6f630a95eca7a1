#!/usr/bin/env python3
"""Runs a test program with GStreamer's leak tracer and fails on any object left alive.

Usage: run_with_gst_leaks.py PROGRAM [ARGUMENTS...]

The program must shut GStreamer down at its end (gst_deinit), which is when the tracer lists
every GStreamer object still alive. The run fails when the program crashed or when the tracer
listed any object; the objects are printed with their type, name and reference count.
"""

import os
import re
import subprocess
import sys

ALIVE = re.compile(
    r"object-alive, type-name=\(string\)(?P<type>[^,]+), address=\(gpointer\)(?P<address>[^,]+), "
    r"description=\(string\)(?P<description>.*?), ref-count=\(uint\)(?P<refs>\d+)"
)


def alive_objects(log_text):
    """The (type, description, reference count) of each object the tracer found alive."""
    return [
        (m.group("type"), m.group("description"), int(m.group("refs")))
        for m in ALIVE.finditer(log_text)
    ]


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    env = dict(os.environ)
    env["GST_TRACERS"] = "leaks"
    env["GST_DEBUG"] = "GST_TRACER:7"
    env["GST_DEBUG_NO_COLOR"] = "1"
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env.setdefault("QUORVANEL_AUDIO_OUTPUT", "none")
    run = subprocess.run(argv[1:], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         text=True, errors="replace")
    sys.stdout.write(run.stdout)
    # The tracer's own chatter is left out; everything else the program wrote is shown.
    for line in run.stderr.splitlines():
        if "GST_TRACER" not in line:
            print(line, file=sys.stderr)
    leaks = alive_objects(run.stderr)
    for kind, description, refs in leaks:
        print(f"LEAK: {kind} {description} (references: {refs})", file=sys.stderr)
    # The tests' own verdicts are the business of the ordinary run; timing-sensitive checks
    # may miss under the tracer's load. A program that crashed or never finished its tests
    # proves nothing about leaks, though.
    finished = "Global test environment tear-down" in run.stdout
    if run.returncode < 0 or not finished:
        print(f"the program did not finish (exit code {run.returncode})", file=sys.stderr)
        return 1
    if run.returncode != 0:
        print(f"note: some tests failed under the tracer (exit code {run.returncode})")
    if leaks:
        print(f"{len(leaks)} GStreamer objects were still alive at the end", file=sys.stderr)
        return 1
    print("no GStreamer object left alive")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
