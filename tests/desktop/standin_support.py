"""What the tests' stand-in services share: the main loop that says "ready" (once the service
owns its name), takes one command a line from standard input and ends with its input."""

import sys

from gi.repository import GLib


def serve(answer):
    """Runs until standard input closes; `answer(line)` handles each line that is not empty
    (without its line break) and returns what to print, or None."""
    loop = GLib.MainLoop()

    def command(channel, condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        if line.strip():
            reply = answer(line.strip())
            if reply is not None:
                print(reply, flush=True)
        return True

    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, command)
    print("ready", flush=True)
    loop.run()
