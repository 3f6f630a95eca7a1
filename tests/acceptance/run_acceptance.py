#!/usr/bin/env python3
"""Acceptance run: drives the real player from outside, the way a listener and the desktop do
(keys with xdotool, captions, media controls with playerctl, sound at the null sink with parec,
what a screen reader hears over AT-SPI, files on disk), with real servers around it. Every step names itself when it fails and prints
the player's log file. Pictures of each step go to build/acceptance/.

usage: run_acceptance.py --program build/src/app/quorvanel-radio --tone build/testdata/tone.mp3
                         [--display :61] [--out build/acceptance] [--keep]
                         [--sound-server pulseaudio|pipewire]
"""

import argparse
import configparser
import glob
import json
import os
import re
import signal
import shutil
import sqlite3
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Icecast, IcyServer, StepFailure, World, wait_until  # noqa: E402

APP = "Quorvanel Radio"
MAIN_TITLE = r"^Quorvanel Radio \["
# Start-up done: "Idle" while no station is loaded (the first start), "Ready" with the last one.
READY = r"^Quorvanel Radio \[(Idle|Ready)\]$"
# The main window's menu titles (as screen readers hear them: without the accelerator marks).
MENUS = ["Radio", "Controls", "Favorites", "History", "Help"]
BUS_NAME = "org.mpris.MediaPlayer2.quorvanel_radio"
PLAYER = "quorvanel_radio"

# Stations added to the shipped list for the run: two Icecast mounts and the ICY server.
STATION_ONE = "Acceptance Loopback Alpha"
STATION_TWO = "Acceptance Loopback Bravo"
STATION_ICY = "Acceptance Loopback Icy"


class Run:
    def __init__(self, args):
        self.args = args
        self.world = World(args.display, keep=args.keep)
        self.out = args.out
        os.makedirs(self.out, exist_ok=True)
        for old in glob.glob(os.path.join(self.out, "*.png")):
            os.remove(old)
        self.player = None
        self.step_name = "set-up"
        self.step_number = 0
        self.mpris = None  # whether the player offers media controls on the bus

    # --- the program and its files ---
    def install_program(self):
        """The program in a folder of its own with its shipped list (plus the loopback stations),
        its translations and the switch file that turns its log on."""
        app = os.path.join(self.world.work, "app")
        os.makedirs(os.path.join(app, "distrib"))
        program = os.path.join(app, "quorvanel-radio")
        shutil.copy2(self.args.program, program)
        source_list = os.path.join(os.path.dirname(self.args.program), "distrib",
                                   "QuorvanelRadio.xml")
        with open(source_list, encoding="utf-8") as f:
            text = f.read()
        self.shipped_count = text.count("<station ")
        self.shipped_sample = re.findall(r'<station name="([^"&<]+)"', text)[:3]
        extra = "".join(
            f'<station name="{name}" genre="test" country="Loopback"><sources>'
            f'<source location="{url}" bitrate="128"/></sources></station>\n'
            for name, url in ((STATION_ONE, self.icecast.url("/alpha.mp3")),
                              (STATION_TWO, self.icecast.url("/bravo.mp3")),
                              (STATION_ICY, self.icy.url())))
        text = text.replace("</stations>", extra + "</stations>", 1)
        with open(os.path.join(app, "distrib", "QuorvanelRadio.xml"), "w",
                  encoding="utf-8") as f:
            f.write(text)
        # the translations the build made, found beside the program as in the build tree
        shutil.copytree(os.path.join(os.path.dirname(self.args.program), "translations"),
                        os.path.join(app, "translations"))
        with open(os.path.join(app, "master.config"), "w") as f:
            f.write("[radiomasterconfig]\nenablelog=1\ndiagnosticlog=1\n")
        self.program = program

    def files(self, pattern):
        return glob.glob(os.path.join(self.world.home, ".config", "**", pattern), recursive=True)

    def one_file(self, pattern):
        found = self.files(pattern)
        return found[0] if found else None

    def log_text(self):
        path = self.one_file("quorvanel-radio.log")
        if not path:
            return ""
        with open(path, encoding="utf-8-sig", errors="replace") as f:
            return f.read()

    def database(self):
        path = self.one_file("QuorvanelRadio.sqlite")
        if not path:
            raise StepFailure("the catalogue file QuorvanelRadio.sqlite does not exist")
        return path

    def query(self, sql, *params):
        connection = sqlite3.connect(f"file:{self.database()}?mode=ro", uri=True, timeout=5)
        try:
            return connection.execute(sql, params).fetchall()
        finally:
            connection.close()

    # --- windows and keys ---
    def windows(self, pattern):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                                env=self.world.env, capture_output=True, text=True)
        return result.stdout.split()

    def window(self, pattern, timeout=10):
        return wait_until(lambda: (self.windows(pattern) or [None])[-1], timeout,
                          f"a window titled /{pattern}/")

    def program_windows(self):
        """The visible windows of the player, menus included."""
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                 str(self.player.pid)],
                                env=self.world.env, capture_output=True, text=True)
        return result.stdout.split()

    def caption(self):
        ids = self.windows(MAIN_TITLE)
        if not ids:
            return ""
        return self.world.run(["xdotool", "getwindowname", ids[-1]], check=False).strip()

    def wait_caption(self, pattern, timeout=15):
        return wait_until(lambda: re.search(pattern, self.caption()), timeout,
                          lambda: f"the caption to match /{pattern}/ "
                                  f"(it is \"{self.caption()}\")")

    def focused(self):
        return self.world.run(["xdotool", "getwindowfocus"], check=False).strip()

    def keys(self, pattern, *keys):
        target = self.window(pattern)
        self.world.run(["xdotool", "windowfocus", "--sync", target], check=False)
        wait_until(lambda: self.focused() == target, 5, f"the focus on /{pattern}/")
        self.world.run(["xdotool", "key", "--clearmodifiers", *keys])

    def type_text(self, text):
        self.world.run(["xdotool", "type", "--delay", "5", text])

    def hear(self, name, expected, timeout=30, env=None):
        """Reads the player's windows over AT-SPI as a screen reader does until each text of
        `expected` (texts the screenshot shows) is the name or text of a showing object, or
        part of one; the reading goes beside the pictures."""
        reader = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_reading.py")
        path = os.path.join(self.out, f"step{self.step_number}-{name}.json")
        state = {"missing": list(expected), "problem": ""}

        def everything_heard():
            result = subprocess.run(["/usr/bin/python3", reader, "quorvanel-radio"],
                                    env=env or self.world.env, capture_output=True, text=True,
                                    timeout=60)
            if result.returncode != 0:
                state["problem"] = result.stderr.strip()[-500:]
                return False
            entries = json.loads(result.stdout)
            with open(path, "w", encoding="utf-8") as f:
                json.dump(entries, f, ensure_ascii=False, indent=1)
            heard = [e["name"] for e in entries] + [e["text"] for e in entries]
            state["missing"] = [t for t in expected if not any(t in h for h in heard)]
            state["problem"] = ""
            return not state["missing"]

        wait_until(everything_heard, timeout,
                   lambda: f"a screen reader to hear {state['missing']} ({name}; reading in "
                           f"{path}) {state['problem']}", interval=1)

    def shoot(self, name):
        path = os.path.join(self.out, f"step{self.step_number}-{name}.png")
        subprocess.run(["import", "-window", "root", path], env=self.world.env,
                       capture_output=True, timeout=20)

    # --- the player process ---
    def start_player(self, *extra, name="player"):
        process = self.world.start([self.program, *extra], name, cwd=self.world.home)
        return process

    def quit_with_exit_command(self):
        self.keys(MAIN_TITLE, "alt+r")
        self.world.run(["xdotool", "key", "x"])
        self.wait_exit()

    def wait_exit(self, timeout=15):
        code = self.player.wait(timeout)
        if code is None:
            raise StepFailure(f"the player did not end within {timeout} s")
        if code != 0:
            raise StepFailure(f"the player ended with exit code {code}")
        self.world.processes.remove(self.player)
        self.player.stop()
        self.player = None

    def mpris_available(self):
        out = self.world.run(["dbus-send", "--session", "--print-reply",
                              "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus.ListNames"], check=False)
        return BUS_NAME in out

    def playerctl(self, *args):
        return self.world.run(["playerctl", "-p", PLAYER, *args], check=False).strip()

    def wait_sound(self, what, timeout=15):
        wait_until(lambda: self.world.peak_at_sink(1.0) > 1000, timeout,
                   f"sound at the null sink ({what})")

    def play_from_search(self, name):
        self.keys(MAIN_TITLE, "Escape")
        self.window("RadioSearchForm")
        searches = self.log_text().count("search time")
        self.type_text(name)
        # Return searches; once the results are in, Return on the list plays the chosen one.
        self.world.run(["xdotool", "key", "Return"])
        wait_until(lambda: self.log_text().count("search time") > searches, 10,
                   f"the search for \"{name}\" to finish")
        self.world.run(["xdotool", "key", "alt+s"])
        self.wait_caption(rf"\[Playing: {re.escape(name)}\]", 20)
        # Escape first selects the typed text, then closes the window.
        self.keys("RadioSearchForm", "Escape")

        def closed_after_escape():
            if not self.windows("RadioSearchForm"):
                return True
            self.world.run(["xdotool", "key", "Escape"], check=False)
            return False

        wait_until(closed_after_escape, 5, "the search window to close", interval=0.3)

    # --- steps ---
    def step(self, number, name, function):
        self.step_number, self.step_name = number, name
        started = time.monotonic()
        print(f"acceptance: step {number}: {name} ...", flush=True)
        function()
        self.shoot("done")
        print(f"acceptance: step {number}: passed ({time.monotonic() - started:.1f} s)",
              flush=True)

    def first_start(self):
        self.player = self.start_player()
        self.window("new database required", 20)
        self.shoot("first-run-choice")
        self.keys("new database required", "Return")
        # The new-database window closes with Return once its work is done.
        self.window("Create a new Quorvanel Radio database")

        def closed_after_return():
            if not self.windows("Create a new Quorvanel Radio database"):
                return True
            self.world.run(["xdotool", "key", "Return"], check=False)
            return False

        self.keys("Create a new Quorvanel Radio database", "Return")
        wait_until(closed_after_return, 60, "the new-database window to finish and close",
                   interval=0.5)
        self.wait_caption(READY, 20)
        # The first activation of the window on a first run shows the About box.
        self.world.run(["xdotool", "windowfocus", "--sync", self.window(MAIN_TITLE)],
                       check=False)
        self.window("About Quorvanel Radio")
        self.shoot("about")
        self.keys("About Quorvanel Radio", "Escape")
        wait_until(lambda: not self.windows("About Quorvanel Radio"), 5,
                   "the About box to close")
        count = self.query("SELECT COUNT(*) FROM stations")[0][0]
        if count != self.shipped_count + 3:
            raise StepFailure(f"the catalogue holds {count} stations, expected the "
                              f"{self.shipped_count} shipped ones and 3 loopback stations")
        for name in self.shipped_sample:
            if not self.query("SELECT suid FROM stations WHERE name = ?", name):
                raise StepFailure(f"the shipped station \"{name}\" is not in the catalogue")
        self.shoot("ready")
        self.hear("reading-idle", MENUS + ["Play", "(no station)", "Welcome to Quorvanel Radio!",
                                           "Idle", "00:00:00"])
        self.quit_with_exit_command()
        for pattern in ("quorvanel-radio-config.ini", "quorvanel-radio-formstate.ini"):
            if not self.one_file(pattern):
                raise StepFailure(f"{pattern} does not exist after quitting")

    def set_option(self, key, value):
        """Changes one key of the options file while the player is not running."""
        path = self.one_file("quorvanel-radio-config.ini")
        text = open(path, encoding="utf-8-sig").read()
        if not re.search(rf"(?im)^{key}=", text):
            raise StepFailure(f"the options file has no {key} key")
        with open(path, "w", encoding="utf-8") as f:
            f.write(re.sub(rf"(?im)^{key}=.*$", f"{key}={value}", text))
        return path

    def play_and_listen(self):
        # The volume bar drives the sound server's output volume, so pactl sees it.
        self.set_option("ControlMode", "vmGlobal")
        self.player = self.start_player()
        self.wait_caption(READY, 20)
        self.mpris = self.mpris_available()
        self.play_from_search(STATION_ONE)
        self.wait_sound(STATION_ONE)
        self.shoot("playing")
        self.hear("reading-playing", MENUS + ["Stop", STATION_ONE, "test :: Loopback",
                                              "Alpha Song One", "Playing", "00:"])
        if self.mpris:
            wait_until(lambda: self.playerctl("metadata", "title") == "Alpha Song One", 15,
                       lambda: "playerctl to give the stream title \"Alpha Song One\" "
                       f"(it gives \"{self.playerctl('metadata', 'title')}\")")
            self.icecast.set_title("/alpha.mp3", "Alpha Song Two")
            wait_until(lambda: self.playerctl("metadata", "title") == "Alpha Song Two", 20,
                       lambda: "the title to change to \"Alpha Song Two\" "
                       f"(it gives \"{self.playerctl('metadata', 'title')}\")")
        else:
            print("acceptance: skipped: needs MPRIS (stream title through playerctl)",
                  flush=True)
        # Each key press moves the sink's volume: two steps down, one up.
        lower, higher = (lambda now, was: now < was), (lambda now, was: now > was)
        for key, moved in (("Down", lower), ("Down", lower), ("Up", higher)):
            was = self.world.sink_volume()
            self.keys(MAIN_TITLE, key)
            wait_until(lambda: moved(self.world.sink_volume(), was), 5,
                       lambda: f"{key} to move the sink volume from {was}% "
                               f"(it is {self.world.sink_volume()}%)")

    def favourites_and_history(self):
        self.keys(MAIN_TITLE, "f")
        wait_until(lambda: self.query(
            "SELECT u.isfavorite FROM user u JOIN stations s ON s.suid = u.suid "
            "WHERE s.name = ?", STATION_ONE) == [(1,)], 5,
            f"\"{STATION_ONE}\" to be marked as favourite in the catalogue")
        self.play_from_search(STATION_TWO)
        self.keys(MAIN_TITLE, "alt+Left")
        self.wait_caption(rf"\[Playing: {STATION_ONE}\]")
        self.keys(MAIN_TITLE, "alt+Right")
        self.wait_caption(rf"\[Playing: {STATION_TWO}\]")
        # The Favorites menu lists the station: picking its first entry plays it.
        shown = len(self.program_windows())
        self.keys(MAIN_TITLE, "alt+f")
        wait_until(lambda: len(self.program_windows()) > shown, 5, "the Favorites menu to open")
        self.shoot("favorites-menu")
        # The menu opens on its first command ("Favorites..."); the station entries follow the
        # three commands ("Favorites...", "Favorite Station", "Export Favorites...") and the
        # separator.
        self.world.run(["xdotool", "key", "Down", "Down", "Down", "Return"])
        self.wait_caption(rf"\[Playing: {STATION_ONE}\]")
        self.wait_sound(STATION_ONE)

    def reconnect(self):
        self.icecast.stop()
        self.wait_caption(r"\[Connecting\]", 15)
        wait_until(lambda: "Connection lost, reconnecting" in self.log_text(), 5,
                   "the reconnect to be reported")
        self.shoot("reconnecting")
        self.icecast.restart()
        self.wait_caption(rf"\[Playing: {STATION_ONE}\]", 20)
        self.wait_sound("after the reconnect")

    def second_start(self):
        # The search window takes the focus; a second start gives it back to the main window.
        self.keys(MAIN_TITLE, "Escape")
        search = self.window("RadioSearchForm")
        wait_until(lambda: self.focused() == search, 5, "the focus on the search window")
        second = self.start_player(name="second")
        code = second.wait(15)
        if code != 0:
            raise StepFailure(f"the second start ended with {code}, expected 0")
        main = self.window(MAIN_TITLE)
        wait_until(lambda: self.focused() == main, 5, "the main window to become active")
        if not self.mpris:
            print("acceptance: skipped: needs MPRIS (a second start with an address)",
                  flush=True)
            return
        third = self.start_player(self.icy.url(), name="third")
        if third.wait(15) != 0:
            raise StepFailure("the second start with an address did not end with 0")
        self.wait_caption(r"\[Playing: ", 20)
        wait_until(lambda: self.playerctl("metadata", "title") == self.icy.title, 15,
                   "the address's stream title through playerctl")
        self.wait_sound("the address handed over")

    def quit_and_autoplay(self):
        if self.mpris:
            self.world.run(["dbus-send", "--session", "--type=method_call", f"--dest={BUS_NAME}",
                            "/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2.Quit"])
            self.wait_exit()
        else:
            print("acceptance: skipped: needs MPRIS (quit through the bus; quitting with Exit)",
                  flush=True)
            self.quit_with_exit_command()
        options = self.set_option("AutoPlayLast", "True")
        # The station played last: the address handed over in step 5 is the source of a
        # catalogue station, so it plays as that station.
        expected = STATION_ICY if self.mpris else STATION_ONE
        last = self.query("SELECT s.name FROM radio r JOIN stations s ON s.suid = r.value "
                          "WHERE r.key = 'last-station-uid'")
        if last != [(expected,)]:
            raise StepFailure(f"the catalogue names {last} as the last station, expected "
                              f"\"{expected}\"")
        self.player = self.start_player()
        self.wait_caption(rf"\[Playing: {expected}\]", 20)
        self.wait_sound("the last station at start-up")
        self.quit_with_exit_command()
        check = self.query("PRAGMA integrity_check")
        if check != [("ok",)]:
            raise StepFailure(f"the catalogue fails its integrity check: {check}")
        parser = configparser.ConfigParser(strict=False, interpolation=None)
        parser.read_string(open(options, encoding="utf-8-sig").read())
        if not parser.sections():
            raise StepFailure("the options file has no sections after the run")

    def other_languages(self):
        """The installed program in the desktop's language: German and French menus, caption
        and readout, heard by a screen reader; Exit through the translated accelerators."""
        cases = [
            ("de_DE.UTF-8", "Spielt", ["Radio", "Steuerung", "Favoriten", "Verlauf", "Hilfe",
                                       "Stopp"], "b"),
            ("fr_FR.UTF-8", "Lecture", ["Radio", "Commandes", "Favoris", "Historique", "Aide",
                                        "Arrêter"], "q"),
        ]
        for locale, playing, heard, exit_key in cases:
            env = dict(self.world.env, LC_ALL=locale, LANGUAGE="")
            self.player = self.world.start([self.program], "player-" + locale[:2], env=env,
                                           cwd=self.world.home)
            self.wait_caption(rf"\[{playing}: ", 20)
            self.hear("reading-" + locale[:2], heard)
            self.keys(MAIN_TITLE, "alt+r")
            self.world.run(["xdotool", "key", exit_key])
            self.wait_exit()

    def window_place(self, place=None):
        """The main window's place in the window-state file, (Left, Top); with `place`, writes
        that first (while the player is not running)."""
        path = self.one_file("quorvanel-radio-formstate.ini")
        lines = open(path, encoding="utf-8-sig").read().splitlines()
        found, section = {}, None
        for number, line in enumerate(lines):
            if line.startswith("["):
                section = line.strip()
            elif section == "[RadioMainForm]" and line.split("=")[0] in ("Left", "Top"):
                key = line.split("=")[0]
                if place:
                    lines[number] = f"{key}={place[0] if key == 'Left' else place[1]}"
                found[key] = lines[number].split("=", 1)[1]
        if place:
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(lines) + "\n")
        return found.get("Left"), found.get("Top")

    def wayland_session(self):
        """The player in a Wayland session (a headless compositor, no X display), driven without
        X11 tools: it starts (playing the last station), a screen reader hears its window, the
        media controls stop and play it, a second start hands over its address, and it quits
        through the bus."""
        if not self.mpris:
            print("acceptance: skipped: needs MPRIS (the Wayland session is driven through it)",
                  flush=True)
            return
        # Wayland does not tell a program where its window is: the place saved under X11 stays
        place_before = self.window_place(("40", "30"))
        env = self.world.start_wayland()
        self.player = self.world.start([self.program], "player-wayland", env=env,
                                       cwd=self.world.home)
        wait_until(self.mpris_available, 30, "the media controls on the bus under Wayland")
        wait_until(lambda: self.playerctl("status") == "Playing", 30,
                   lambda: "the last station to play at start-up under Wayland (status "
                           f"\"{self.playerctl('status')}\")")
        self.wait_sound("the last station under Wayland")
        self.hear("reading-wayland", MENUS + ["Stop", STATION_ICY, "Playing"], env=env)
        self.playerctl("stop")
        wait_until(lambda: self.playerctl("status") == "Stopped", 10,
                   "the media controls to stop the player under Wayland")
        self.playerctl("play")
        wait_until(lambda: self.playerctl("status") == "Playing", 20,
                   "the media controls to play again under Wayland")
        self.wait_sound("played again through the media controls under Wayland")
        # a second start hands its address over and ends
        second = self.world.start([self.program, self.icecast.url("/bravo.mp3")],
                                  "second-wayland", env=env, cwd=self.world.home)
        if second.wait(15) != 0:
            raise StepFailure("the second start under Wayland did not end with 0")
        wait_until(lambda: self.playerctl("metadata", "title") == "Bravo Song One", 20,
                   lambda: "the handed-over address's title through playerctl (it gives "
                           f"\"{self.playerctl('metadata', 'title')}\")")
        self.wait_sound("the address handed over under Wayland")
        self.world.run(["dbus-send", "--session", "--type=method_call", f"--dest={BUS_NAME}",
                        "/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2.Quit"])
        self.wait_exit()
        if self.window_place() != place_before:
            raise StepFailure(f"the main window's place saved under X11 ({place_before}) became "
                              f"{self.window_place()} under Wayland")
        with open(os.path.join(self.world.work, "player-wayland.log"), errors="replace") as f:
            output = f.read()
        # no word of X11: a part that still assumed it would complain here
        for problem in ("xcb", "X11"):
            if problem in output:
                raise StepFailure(f"the player's output under Wayland mentions \"{problem}\":\n"
                                  + output[-2000:])

    def start_sound_server(self):
        """PulseAudio, or PipeWire with its Pulse server (--sound-server pipewire)."""
        if self.args.sound_server == "pipewire":
            self.world.start_pipewire()
        else:
            self.world.start_pulse()

    def run(self):
        started = time.monotonic()
        try:
            self.world.start_display(self.args.displays)
            self.start_sound_server()
            self.world.start_bus()
            # Screen readers: the player speaks AT-SPI on this bus whether or not one runs.
            self.world.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            self.icecast = Icecast(self.world)
            self.icecast.start()
            self.icecast.add_mount("/alpha.mp3", self.args.tone, "Alpha Song One")
            self.icecast.add_mount("/bravo.mp3", self.args.tone, "Bravo Song One")
            self.icy = IcyServer(self.args.tone, "Loopback ICY", "Icy Loopback Title")
            self.install_program()
            self.step(1, "first start", self.first_start)
            self.step(2, "search, play, title, sound and volume", self.play_and_listen)
            self.step(3, "favourite, back and forward", self.favourites_and_history)
            self.step(4, "reconnect after a server outage", self.reconnect)
            self.step(5, "second start", self.second_start)
            self.step(6, "quit and play the last station at start-up", self.quit_and_autoplay)
            self.step(7, "start in German and in French", self.other_languages)
            self.step(8, "a Wayland session", self.wayland_session)
        except Exception as error:  # every failure names its step and shows the log
            kind = "" if isinstance(error, StepFailure) else f"{type(error).__name__}: "
            print(f"acceptance: FAILED at step {self.step_number} ({self.step_name}): "
                  f"{kind}{error}", file=sys.stderr, flush=True)
            if not isinstance(error, StepFailure):
                traceback.print_exc()
            try:
                self.shoot("failure")
            except Exception:
                pass
            print(f"acceptance: caption: \"{self.caption()}\"", file=sys.stderr)
            print("acceptance: ---- the player's log file ----", file=sys.stderr)
            print(self.log_text() or "(no log file)", file=sys.stderr)
            for name in ("xvfb", "player", "second", "third", "weston", "player-wayland",
                         "second-wayland"):
                path = os.path.join(self.world.work, name + ".log")
                if os.path.exists(path) and os.path.getsize(path):
                    print(f"acceptance: ---- output of {name} ----", file=sys.stderr)
                    print(open(path, errors="replace").read()[-4000:], file=sys.stderr)
            return 1
        finally:
            if getattr(self, "icy", None):
                self.icy.close()
            self.world.close()
        print(f"acceptance: all steps passed in {time.monotonic() - started:.0f} s; "
              f"pictures in {self.out}")
        return 0


def take_display_and_stop_signal(args):
    """The displays a run may take (the free ones, for --display auto) and a stop from outside
    that still stops what the run started; for this run and the benchmarks built on it."""
    args.displays = ([f":{n}" for n in range(61, 100) if not os.path.exists(f"/tmp/.X{n}-lock")]
                     if args.display == "auto" else [args.display])
    args.display = args.displays[0]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--tone", required=True)
    parser.add_argument("--display", default="auto",
                        help="the virtual display to use (default: the first free from :61)")
    parser.add_argument("--out", default="build/acceptance")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder")
    parser.add_argument("--sound-server", choices=("pulseaudio", "pipewire"),
                        default="pulseaudio", help="the private sound server to play through")
    args = parser.parse_args()
    take_display_and_stop_signal(args)
    return Run(args).run()


if __name__ == "__main__":
    sys.exit(main())
