#!/usr/bin/env python3
"""Long play: the real player plays a loopback ICY stream for half an hour (by default) in
private surroundings (virtual display, PulseAudio null sink, session bus). The stream server
changes the stream title every few seconds and drops every connection once a minute.

Every minute it prints the player's resident memory (RSS, PSS, the anonymous part of it and the
main heap), its open file descriptors and its threads. For every drop it records the player's
reconnect time (drop to the player's new request at the server), the time to "Playing" in the
caption again, and the time to sound at the null sink again (0 when the sink never fell silent:
the buffer bridged the gap).

Goals: after minute 5 resident memory grows by at most 2 MB; descriptors and threads stay flat;
no drop keeps the sink silent longer than its reconnect (the reconnect time plus the time the
player took from its first request to sound at the start of the run). The last line is
`RESULT name=soak_memory_growth ...`; the exit status is 1 when a goal is missed.

usage: soak_bench.py --program build/src/app/quorvanel-radio --tone build/testdata/tone.mp3
                     [--minutes 30] [--title-seconds 5] [--drop-seconds 60]
"""

import argparse
import os
import socket
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "acceptance"))
sys.path.insert(0, os.path.join(HERE, "..", "system"))
import run_acceptance as acceptance  # noqa: E402
from harness import IcyServer, StepFailure, wait_until  # noqa: E402
from system_bench import SinkListener, play_once_then_quiet  # noqa: E402

# A sample louder than this is sound; a run of quieter ones at least SILENCE_MIN long is a gap.
LOUD = 1000
SILENCE_MIN = 0.15


class DroppingIcyServer(IcyServer):
    """The loopback ICY server with a new stream title every `title_seconds` and every
    connection closed every `drop_seconds` (once start_dropping() was called). Records when
    each connection came and when each drop happened."""

    def __init__(self, audio_file, title_seconds, drop_seconds):
        self.title_seconds = title_seconds
        self.drop_seconds = drop_seconds
        self.lock = threading.Lock()
        self.connections = []
        self.accepted = []  # times
        self.drops = []  # times
        self.started = time.monotonic()
        self.dropping = False
        super().__init__(audio_file, "Soak Loopback", "")
        threading.Thread(target=self._drop_every_period, daemon=True).start()

    def url(self, path="/stream"):
        return f"http://127.0.0.1:{self.port}{path}"

    def start_dropping(self):
        """Drops from now on, the first one `drop_seconds` from now."""
        with self.lock:
            self.started = time.monotonic()
            self.dropping = True

    @property
    def title(self):
        number = int((time.monotonic() - self.started) // self.title_seconds)
        return f"Soak Title {number}"

    @title.setter
    def title(self, _):
        pass  # the title follows the clock

    def _serve(self, conn):
        with self.lock:
            self.accepted.append(time.monotonic())
            self.connections.append(conn)
        super()._serve(conn)

    def _drop_every_period(self):
        drops_done = 0
        while not self.stopping:
            time.sleep(0.05)
            with self.lock:
                if not self.dropping:
                    continue
                if time.monotonic() < self.started + (drops_done + 1) * self.drop_seconds:
                    continue
                drops_done += 1
                self.drops.append(time.monotonic())
                self._shut_connections()

    def _shut_connections(self):
        for conn in self.connections:
            try:
                conn.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        self.connections = []

    def close(self):
        super().close()
        with self.lock:
            self._shut_connections()


class SilenceRecorder(SinkListener):
    """Listens at the null sink all the time; records the first loud moment and every gap of
    silence (start, end) at least SILENCE_MIN long."""

    def __init__(self, world):
        self.first_loud = None
        self.gaps = []
        self.quiet_since = None
        super().__init__(world)

    def _read(self, proc):
        for now, loud in self.blocks(proc, LOUD):
            with self.lock:
                if loud:
                    if self.first_loud is None:
                        self.first_loud = now
                    if self.quiet_since is not None and now - self.quiet_since >= SILENCE_MIN:
                        self.gaps.append((self.quiet_since, now))
                    self.quiet_since = None
                elif self.quiet_since is None:
                    self.quiet_since = now

    def silent_now(self):
        with self.lock:
            return self.quiet_since is not None


def read_kb(path, keys):
    values = {}
    with open(path) as f:
        for line in f:
            name, _, rest = line.partition(":")
            if name in keys:
                values[name] = int(rest.split()[0])
    return values


def heap_kb(pid):
    """Resident size of the main heap ([heap] in smaps); the other malloc arenas are in the
    anonymous figure."""
    total, in_heap = 0, False
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            parts = line.split()
            if "-" in parts[0] and len(parts) >= 5 and ":" in parts[3]:
                in_heap = len(parts) >= 6 and parts[5] == "[heap]"
            elif in_heap and parts[0] == "Rss:":
                total += int(parts[1])
    return total


def sample(pid):
    status = read_kb(f"/proc/{pid}/status", ("VmRSS", "RssAnon"))
    rollup = read_kb(f"/proc/{pid}/smaps_rollup", ("Pss", "Pss_Anon"))
    with open(f"/proc/{pid}/status") as f:
        threads = next(int(line.split()[1]) for line in f if line.startswith("Threads:"))
    return {"rss": status["VmRSS"] / 1024, "anon": status.get("RssAnon", 0) / 1024,
            "pss": rollup.get("Pss", 0) / 1024, "heap": heap_kb(pid) / 1024,
            "fds": len(os.listdir(f"/proc/{pid}/fd")), "threads": threads}


class Soak:
    def __init__(self, args):
        self.args = args
        self.run = acceptance.Run(args)
        self.world = self.run.world
        self.server = DroppingIcyServer(args.tone, args.title_seconds, args.drop_seconds)
        self.listener = None
        self.samples = []
        self.drops = []  # dicts: reconnect, playing, sound (seconds after the drop)

    # --- preparation: a catalogue whose last station is the loopback stream ---
    def prepare(self):
        run, world = self.run, self.world
        world.start_display(self.args.displays)
        world.start_pulse()
        world.start_bus()
        server = self.server

        class Mounts:  # the loopback stations of the acceptance list, all on this server
            @staticmethod
            def url(mount):
                return server.url(mount)

        run.icecast = Mounts()
        run.icy = server
        run.install_program()
        play_once_then_quiet(run)
        # Started the way a listener's session starts it.
        run.set_option("AutoPlayLast", "True")

    def playing(self):
        return f"[Playing: {acceptance.STATION_ONE}]" in self.run.caption()

    # --- one drop ---
    def follow_drop(self, index):
        """Waits for drop `index` and what follows it; returns its figures."""
        server = self.server
        wait_until(lambda: len(server.drops) > index, self.args.drop_seconds + 30,
                   f"drop {index + 1} at the server")
        dropped = server.drops[index]
        limit = self.args.drop_seconds / 2
        # The player's new request.
        reconnected = wait_until(lambda: next((t for t in server.accepted if t > dropped),
                                              None), limit,
                                 f"the player to reconnect after drop {index + 1}")
        # "Playing" again: the caption leaves "Playing" when the loss is noticed (at least the
        # reconnect's pause later) and returns when the new stream plays.
        wait_until(lambda: not self.playing(), limit,
                   f"the caption to leave \"Playing\" after drop {index + 1}", interval=0.02)
        wait_until(self.playing, limit, f"\"Playing\" after drop {index + 1}")
        playing_at = time.monotonic()
        # Sound: the gap that began after the drop and ended once the new stream played.
        wait_until(lambda: not self.listener.silent_now(), limit,
                   f"sound after drop {index + 1}")
        with self.listener.lock:
            gaps = [g for g in self.listener.gaps if g[1] > dropped]
        sound = max((end - dropped for start, end in gaps), default=0.0)
        return {"reconnect": reconnected - dropped,
                "playing": playing_at - dropped,
                "sound": sound}

    # --- the long play ---
    def soak(self):
        args = self.args
        self.listener = SilenceRecorder(self.world)
        run = self.run
        asked = len(self.server.accepted)
        run.player = run.start_player()
        process = run.player
        wait_until(self.playing, 30, "the last station to play at start-up")
        wait_until(lambda: self.listener.first_loud, 30, "sound at the null sink")
        first_request = self.server.accepted[asked]
        self.first_audio = self.listener.first_loud - first_request
        print(f"soak: playing; first request to sound {self.first_audio * 1000:.0f} ms",
              flush=True)
        self.server.start_dropping()
        begin = self.server.started
        drops_seen = 0
        for minute in range(args.minutes):
            # Figures half-way between two drops, never during a reconnect.
            due = begin + minute * args.drop_seconds + args.drop_seconds / 2
            while drops_seen < len(self.server.drops) or time.monotonic() < due:
                if drops_seen < len(self.server.drops) or (
                        time.monotonic() >= begin + (drops_seen + 1) * args.drop_seconds):
                    figures = self.follow_drop(drops_seen)
                    self.drops.append(figures)
                    drops_seen += 1
                    print(f"  drop {drops_seen}: reconnect {figures['reconnect'] * 1000:.0f} ms,"
                          f" \"Playing\" again {figures['playing'] * 1000:.0f} ms, sound again"
                          f" {figures['sound'] * 1000:.0f} ms", flush=True)
                    continue
                time.sleep(0.2)
            if not process.running():
                raise StepFailure("the player ended during the run")
            figures = sample(process.pid)
            self.samples.append(figures)
            print(f"minute {minute + 1}: RSS {figures['rss']:.1f} MB, PSS {figures['pss']:.1f} "
                  f"MB, anonymous {figures['anon']:.1f} MB, heap {figures['heap']:.1f} MB, "
                  f"descriptors {figures['fds']}, threads {figures['threads']}, caption "
                  f"\"{run.caption()}\"", flush=True)
        run.quit_with_exit_command()

    def report(self):
        samples, args = self.samples, self.args
        base = 5 if len(samples) > 5 else max(0, len(samples) - 2)
        ref = samples[base - 1] if base > 0 else samples[0]
        last = samples[-1]
        later = samples[max(base - 1, 0):]
        growth = last["rss"] - ref["rss"]
        peak_growth = max(s["rss"] for s in later) - ref["rss"]
        fds_up = max(s["fds"] for s in later) - ref["fds"]
        threads_up = max(s["threads"] for s in later) - ref["threads"]
        print(f"memory after minute {base}: RSS {ref['rss']:.1f} -> {last['rss']:.1f} MB "
              f"(growth {growth:+.2f} MB, highest {peak_growth:+.2f} MB), PSS "
              f"{last['pss'] - ref['pss']:+.2f} MB, anonymous {last['anon'] - ref['anon']:+.2f}"
              f" MB, heap {last['heap'] - ref['heap']:+.2f} MB")
        print(f"descriptors after minute {base}: {ref['fds']} -> {last['fds']} (highest "
              f"{fds_up:+d}); threads: {ref['threads']} -> {last['threads']} (highest "
              f"{threads_up:+d})")
        allowance = self.first_audio
        slow = [i + 1 for i, d in enumerate(self.drops)
                if d["sound"] > d["reconnect"] + allowance]
        if self.drops:
            def spread(key):
                values = sorted(d[key] for d in self.drops)
                return (f"median {values[len(values) // 2] * 1000:.0f} ms, highest "
                        f"{values[-1] * 1000:.0f} ms")
            print(f"drops: {len(self.drops)}; reconnect {spread('reconnect')}; \"Playing\" "
                  f"again {spread('playing')}; sound again {spread('sound')} (0: no silence)")
        print(f"drops with sound back later than their reconnect plus "
              f"{allowance * 1000:.0f} ms: {slow or 'none'}")
        missed = []
        if growth > 2.0:
            missed.append("memory")
        if fds_up > 0:
            missed.append("descriptors")
        if threads_up > 0:
            missed.append("threads")
        if slow:
            missed.append("drops")
        if len(self.drops) < args.minutes - 1:
            missed.append("drops followed")
        print(f"soak: {'goals met' if not missed else 'MISSED: ' + ', '.join(missed)}")
        print(f"RESULT name=soak_memory_growth ours={growth:.2f} reference=2 unit=MB "
              f"ratio={growth / 2:.2f}", flush=True)
        return 1 if missed else 0

    def main(self):
        try:
            self.prepare()
            self.soak()
            return self.report()
        except Exception as error:
            print(f"soak: FAILED: {type(error).__name__}: {error}", file=sys.stderr)
            print(f"soak: caption: \"{self.run.caption()}\"", file=sys.stderr)
            player = self.run.player
            if player is not None:
                state = ("running" if player.running()
                         else f"ended with {player.proc.returncode}")
                print(f"soak: the player is {state}; its output:", file=sys.stderr)
                with open(player.log_path, errors="replace") as f:
                    print(f.read()[-3000:], file=sys.stderr)
            return 1
        finally:
            if self.listener:
                self.listener.close()
            self.server.close()
            self.world.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--tone", required=True)
    parser.add_argument("--minutes", type=int, default=30)
    parser.add_argument("--title-seconds", type=float, default=5)
    parser.add_argument("--drop-seconds", type=float, default=60)
    parser.add_argument("--display", default="auto")
    parser.add_argument("--out", default=os.path.join("build", "bench-soak"))
    parser.add_argument("--keep", action="store_true")
    args = parser.parse_args()
    if args.minutes < 1:
        parser.error("--minutes must be at least 1")
    acceptance.take_display_and_stop_signal(args)
    return Soak(args).main()


if __name__ == "__main__":
    sys.exit(main())
