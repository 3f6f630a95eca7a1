#!/usr/bin/env python3
"""Where a process's resident memory goes: /proc/PID/smaps summed per mapped file (anonymous
memory and the heap apart), largest first.
usage: smaps_summary.py PID [top]"""

import collections
import sys


def summary(pid):
    rss = collections.Counter()
    current = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            parts = line.split()
            if "-" in parts[0] and len(parts) >= 5 and ":" in parts[3]:
                current = parts[5] if len(parts) >= 6 else "[anonymous]"
            elif parts[0] == "Rss:":
                rss[current] += int(parts[1])
    return rss


def main():
    pid = int(sys.argv[1])
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 25
    rss = summary(pid)
    total = sum(rss.values())
    print(f"total Rss {total / 1024:.1f} MB")
    for name, kb in rss.most_common(top):
        print(f"{kb / 1024:8.1f} MB  {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
