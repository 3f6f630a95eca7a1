#!/usr/bin/env python3
"""System benchmarks of the whole player against other radio players, side by side and
alternating, in private surroundings (virtual display, PulseAudio null sink, loopback Icecast):

  start-up       exec to the main window mapped, and to the caption saying the start-up is done
                 (shipped catalogue already created); reference: Goodvibes, exec to its window
  memory         peak resident size (VmHWM) idle after start-up, and after playing a loopback
                 Icecast MP3 mount; references: Goodvibes and gst-launch-1.0 playbin
  cpu            CPU time per minute of playing with the window visible (level meters at their
                 default refresh), with a breakdown by thread; reference: Goodvibes
  equalizer      CPU time per minute of playing with the equalizer off and on (a shaped setting,
                 so every band works), alternating; reference: ours with it off
  first audio    play request to the first non-silent sample at the null sink: ours through the
                 media-control interface (OpenUri), Goodvibes through goodvibes-client, playbin
                 from its exec
  switch, https  switching from one playing station to another, and a PLS over HTTPS to first
                 sound (switching.py)

Each prints its figures (medians) and a RESULT line. Needs `scripts/setup bench`.
usage: system_bench.py --program build/src/app/quorvanel-radio --tone build/testdata/tone.mp3
                       [--rounds 5] [--play-seconds 30]
                       [--only startup,memory,cpu,equalizer,audio,switch,https]
                       [--catalogue FILE]
("memory" and "cpu" come from the same plays: either runs them.)
"""

import argparse
import os
import shutil
import re
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "acceptance"))
sys.path.insert(0, HERE)
import run_acceptance as acceptance  # noqa: E402
from figures import fmt, median, result  # noqa: E402
from harness import StepFailure, wait_until  # noqa: E402
from switching import SwitchBench, in_private_mounts  # noqa: E402
from xwatch import XWatcher  # noqa: E402

OURS = "ours"
GOODVIBES = "goodvibes"
PLAYBIN = "playbin"
TICKS = os.sysconf("SC_CLK_TCK")


def proc_status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])  # kB
    return None


def cpu_seconds(pid, tid=None):
    path = f"/proc/{pid}/stat" if tid is None else f"/proc/{pid}/task/{tid}/stat"
    with open(path) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def thread_cpu(pid):
    """Each thread of a process: {(tid, name): (CPU seconds, times it was put on a CPU)}, from
    the scheduler's own nanosecond account (finer than the 10 ms ticks of cpu_seconds). The
    first thread is called "main"; threads of the same name are told apart by their id."""
    threads = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return threads
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                ran_ns, _, slices = f.read().split()[:3]
        except (OSError, ValueError):
            continue  # ended meanwhile
        threads[(int(tid), "main" if int(tid) == pid else name)] = (int(ran_ns) / 1e9, int(slices))
    return threads


def per_thread_rates(before, after, seconds):
    """By thread name (threads of one name added up), from two thread_cpu() readings `seconds`
    apart: {name: (CPU seconds per minute, wake-ups per second)}; threads that started
    meanwhile count from 0."""
    rates = {}
    for key, (ran, slices) in after.items():
        ran0, slices0 = before.get(key, (0.0, 0))
        cpu, wakeups = rates.get(key[1], (0.0, 0.0))
        rates[key[1]] = (cpu + (ran - ran0) * 60 / seconds, wakeups + (slices - slices0) / seconds)
    return rates


def fmt_threads(rates, limit=8):
    """"name CPU s/min (wake-ups/s)", the busiest first."""
    top = sorted(rates.items(), key=lambda kv: -kv[1][0])
    shown = [f"{name} {cpu:.3f} ({wakeups:.0f}/s)" for name, (cpu, wakeups) in top[:limit]
             if cpu >= 0.0005]
    rest = sum(cpu for _, (cpu, _) in top[limit:])
    if rest >= 0.0005:
        shown.append(f"others {rest:.3f}")
    total = sum(cpu for cpu, _ in rates.values())
    return f"total {total:.3f}: " + (", ".join(shown) or "none")


def play_once_then_quiet(run):
    """The shipped catalogue, created by the first start; then one play, so that the last
    station is the first loopback one; then the log is turned off, as measured runs go.
    The first start also checks what a screen reader hears; the measured runs go without the
    accessibility bridge."""
    env = run.world.env
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    run.first_start()
    del env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"]
    run.set_option("ControlMode", "vmChannel")
    run.player = run.start_player()
    run.wait_caption(acceptance.READY, 30)
    run.play_from_search(acceptance.STATION_ONE)
    run.quit_with_exit_command()
    os.remove(os.path.join(os.path.dirname(run.program), "master.config"))


class SinkListener:
    """Reads the null sink's monitor all the time and reports when sound starts."""

    def __init__(self, world):
        self.world = world
        self.lock = threading.Lock()
        self.last_loud = 0.0
        self.first_loud_after = None
        self.armed_at = None
        self.proc = None
        self.resume()

    def resume(self):
        self.proc = subprocess.Popen(["parec", "-d", self.world.sink + ".monitor", "--raw",
                                      "--format=s16le", "--rate=44100", "--channels=2",
                                      "--latency-msec=10"],
                                     env=self.world.env, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL)
        threading.Thread(target=self._read, args=(self.proc,), daemon=True).start()

    def pause(self):
        """Stops listening: a monitor read in 10 ms pieces makes the sound server wake every
        player that often, which would inflate the CPU time measured."""
        self.close()
        self.last_loud = time.monotonic()

    @staticmethod
    def blocks(proc, loud_above=1000):
        """The recorder's output in blocks of 10 ms: (time read, whether any sample is louder
        than `loud_above`), until the recorder ends."""
        import array
        while True:
            data = os.read(proc.stdout.fileno(), 1764)  # 10 ms of audio
            if not data:
                return
            samples = array.array("h", data[:len(data) // 2 * 2])
            yield time.monotonic(), bool(samples) and max(max(samples), -min(samples)) > loud_above

    def _read(self, proc):
        for now, loud in self.blocks(proc):
            if loud:
                with self.lock:
                    self.last_loud = now
                    if self.armed_at is not None and self.first_loud_after is None:
                        self.first_loud_after = now

    def wait_quiet(self, seconds=0.5, timeout=10):
        wait_until(lambda: time.monotonic() - self.last_loud > seconds, timeout,
                   "the sink to fall silent")

    def arm(self):
        with self.lock:
            self.armed_at = time.monotonic()
            self.first_loud_after = None
        return self.armed_at

    def wait_loud(self, timeout):
        wait_until(lambda: self.first_loud_after, timeout, "sound at the null sink")
        with self.lock:
            first, self.armed_at = self.first_loud_after, None
        return first

    def close(self):
        if self.proc:
            self.proc.kill()
            self.proc.wait()
            self.proc = None


class Bench:
    def __init__(self, args):
        self.args = args
        self.run = acceptance.Run(args)
        self.world = self.run.world
        self.stream = None

    # --- preparation ---
    def prepare(self):
        run, world = self.run, self.world
        world.start_display(self.args.displays)
        world.start_pulse()
        world.start_bus()
        run.icecast = acceptance.Icecast(world)
        run.icecast.start()
        run.icecast.add_mount("/alpha.mp3", self.args.tone, "Bench Title")
        run.icecast.add_mount("/bravo.mp3", self.args.tone, "Bench Title")
        run.icy = acceptance.IcyServer(self.args.tone, "Bench ICY", "Bench")
        run.install_program()
        self.stream = run.icecast.url("/alpha.mp3")
        play_once_then_quiet(run)
        if self.args.catalogue:
            # A catalogue of one's own (a large one, say) in place of the shipped one; opened
            # once for writing, so that its tables of our own are made before the measurements.
            shutil.copyfile(self.args.catalogue, run.database())
            run.player = run.start_player()
            run.wait_caption(acceptance.READY, 600)
            run.quit_with_exit_command()
        self.mpris = None
        self.listener = SinkListener(world)
        only = set(self.args.only.split(","))
        if only & {"switch", "https"}:
            self.switching = SwitchBench(self)
            self.switching.prepare(only)
        if set(self.args.only.split(",")) <= {"equalizer"}:
            return  # ours alone: no other player to prepare
        # Goodvibes makes its configuration on its first start.
        gv = world.start(["goodvibes"], "goodvibes-first")
        watcher = XWatcher(world.display)
        try:
            mapped, _ = watcher.wait_mapped(lambda name: True, 20)
        finally:
            watcher.close()
        if mapped is None:
            raise StepFailure("Goodvibes showed no window")
        self.goodvibes_quit(gv)

    # --- starting and stopping the players ---
    def start_ours(self, name):
        return self.world.start([self.run.program], name, cwd=self.world.home)

    def quit_ours(self, process):
        self.run.player = process
        if self.mpris:
            self.world.run(["dbus-send", "--session", "--type=method_call",
                            f"--dest={acceptance.BUS_NAME}", "/org/mpris/MediaPlayer2",
                            "org.mpris.MediaPlayer2.Quit"], check=False)
            self.run.wait_exit()
        else:
            self.run.quit_with_exit_command()

    def start_goodvibes(self, name, *extra):
        return self.world.start(["goodvibes", *extra], name)

    def goodvibes_quit(self, process):
        self.world.run(["goodvibes-client", "quit"], check=False)
        if process.wait(10) is None:
            process.stop()
        if process in self.world.processes:
            self.world.processes.remove(process)
        process.stop()

    def stop_process(self, process):
        process.stop()
        if process in self.world.processes:
            self.world.processes.remove(process)

    def probe_mpris(self):
        process = self.start_ours("bench-probe")
        self.run.player = process
        self.run.wait_caption(acceptance.READY, 20)
        try:
            self.mpris = bool(wait_until(self.run.mpris_available, 3, "MPRIS"))
        except StepFailure:
            self.mpris = False
        self.quit_ours(process)

    # --- start-up ---
    def startup_ours(self):
        watcher = XWatcher(self.world.display)
        try:
            started = time.monotonic()
            process = self.start_ours("bench-ours")
            mapped, window = watcher.wait_mapped(lambda n: n.startswith("Quorvanel Radio"), 20)
            if mapped is None:
                raise StepFailure("our window did not appear")
            ready = watcher.wait_caption(window, lambda n: re.match(acceptance.READY, n), 20)
        finally:
            watcher.close()
        time.sleep(1.0)  # idle after start-up, then the peak so far
        idle = proc_status(process.pid, "VmHWM")
        self.quit_ours(process)
        return (mapped - started) * 1000, (ready - started) * 1000, idle / 1024

    def startup_goodvibes(self):
        watcher = XWatcher(self.world.display)
        try:
            started = time.monotonic()
            process = self.start_goodvibes("bench-goodvibes")
            mapped, _ = watcher.wait_mapped(lambda n: True, 20)
        finally:
            watcher.close()
        if mapped is None:
            raise StepFailure("the Goodvibes window did not appear")
        time.sleep(1.0)
        idle = proc_status(process.pid, "VmHWM")
        self.goodvibes_quit(process)
        return (mapped - started) * 1000, idle / 1024

    # --- playing: memory and CPU ---
    def play_for_a_while(self, process):
        """Waits for sound, plays on for the set time; returns (VmHWM MB, CPU s per minute,
        CPU s per minute by thread name)."""
        self.listener.arm()
        self.listener.wait_loud(20)
        self.listener.pause()
        try:
            begin = cpu_seconds(process.pid)
            threads = thread_cpu(process.pid)
            time.sleep(self.args.play_seconds)
            cpu = (cpu_seconds(process.pid) - begin) * 60 / self.args.play_seconds
            rates = per_thread_rates(threads, thread_cpu(process.pid), self.args.play_seconds)
            return proc_status(process.pid, "VmHWM") / 1024, cpu, rates
        finally:
            self.listener.resume()

    def playing_ours(self):
        self.run.set_option("AutoPlayLast", "True")
        process = self.start_ours("bench-ours-play")
        try:
            return self.play_for_a_while(process)
        finally:
            self.quit_ours(process)
            self.run.set_option("AutoPlayLast", "False")
            self.listener.wait_quiet()

    def playing_goodvibes(self):
        process = self.start_goodvibes("bench-goodvibes-play", self.stream)
        try:
            return self.play_for_a_while(process)
        finally:
            self.goodvibes_quit(process)
            self.listener.wait_quiet()

    def playing_playbin(self):
        process = self.world.start(["gst-launch-1.0", "-q", "playbin", f"uri={self.stream}"],
                                   "bench-playbin")
        try:
            return self.play_for_a_while(process)
        finally:
            self.stop_process(process)
            self.listener.wait_quiet()

    # --- time to first audio ---
    def first_audio_ours(self):
        process = self.start_ours("bench-ours-ttfa")
        try:
            self.run.player = process
            self.run.wait_caption(acceptance.READY, 20)
            wait_until(self.run.mpris_available, 10, "the media-control interface")
            self.listener.wait_quiet()
            started = self.listener.arm()
            self.world.run(["dbus-send", "--session", "--type=method_call",
                            f"--dest={acceptance.BUS_NAME}", "/org/mpris/MediaPlayer2",
                            "org.mpris.MediaPlayer2.Player.OpenUri", f"string:{self.stream}"])
            return (self.listener.wait_loud(20) - started) * 1000
        finally:
            self.quit_ours(process)
            self.listener.wait_quiet()

    def first_audio_goodvibes(self):
        process = self.start_goodvibes("bench-goodvibes-ttfa")
        try:
            # Its player interface is on the bus a moment after the service itself.
            wait_until(lambda: subprocess.run(["goodvibes-client", "playing"], env=self.world.env,
                                              capture_output=True).returncode == 0, 10,
                       "Goodvibes to answer")
            self.world.run(["goodvibes-client", "stop"], check=False)
            self.listener.wait_quiet()
            started = self.listener.arm()
            self.world.run(["goodvibes-client", "play", self.stream])
            return (self.listener.wait_loud(20) - started) * 1000
        finally:
            self.goodvibes_quit(process)
            self.listener.wait_quiet()

    def first_audio_playbin(self):
        self.listener.wait_quiet()
        started = self.listener.arm()
        process = self.world.start(["gst-launch-1.0", "-q", "playbin", f"uri={self.stream}"],
                                   "bench-playbin-ttfa")
        try:
            return (self.listener.wait_loud(20) - started) * 1000
        finally:
            self.stop_process(process)
            self.listener.wait_quiet()

    # --- the benchmarks ---
    def bench_startup(self):
        ours_map, ours_ready, ours_idle, gv_map, gv_idle = [], [], [], [], []
        for i in range(self.args.rounds):
            for who in ((OURS, GOODVIBES) if i % 2 == 0 else (GOODVIBES, OURS)):
                if who == OURS:
                    m, r, idle = self.startup_ours()
                    ours_map.append(m), ours_ready.append(r), ours_idle.append(idle)
                else:
                    m, idle = self.startup_goodvibes()
                    gv_map.append(m), gv_idle.append(idle)
            print(f"  round {i + 1}: ours mapped {ours_map[-1]:.0f} ms, ready "
                  f"{ours_ready[-1]:.0f} ms; Goodvibes mapped {gv_map[-1]:.0f} ms", flush=True)
        print(f"start-up (median of {self.args.rounds}): ours window {fmt(median(ours_map), 0)} "
              f"ms, ready {fmt(median(ours_ready), 0)} ms; Goodvibes window "
              f"{fmt(median(gv_map), 0)} ms")
        print(f"memory idle after start-up (VmHWM, median): ours {fmt(median(ours_idle))} MB, "
              f"Goodvibes {fmt(median(gv_idle))} MB")
        result("startup_window_mapped", median(ours_map), median(gv_map), "ms", "ratio<=1.0")
        result("startup_ready", median(ours_ready), 300.0, "ms", "ours<=300")
        result("memory_idle", median(ours_idle), median(gv_idle), "MB")

    def bench_playing(self):
        rows = {OURS: [], GOODVIBES: [], PLAYBIN: []}
        order = [OURS, GOODVIBES, PLAYBIN]
        rounds = self.args.play_rounds
        for i in range(rounds):
            for who in order[i % 3:] + order[:i % 3]:
                hwm, cpu, threads = {OURS: self.playing_ours,
                                     GOODVIBES: self.playing_goodvibes,
                                     PLAYBIN: self.playing_playbin}[who]()
                rows[who].append((hwm, cpu, threads))
                print(f"  round {i + 1}: {who} playing {self.args.play_seconds} s: VmHWM "
                      f"{hwm:.1f} MB, CPU {cpu:.2f} s/min ({fmt_threads(threads)})", flush=True)
        mem = {who: median([r[0] for r in rows[who]]) for who in rows}
        cpu = {who: median([r[1] for r in rows[who]]) for who in rows}
        for who in rows:
            names = {name for r in rows[who] for name in r[2]}
            by_thread = {name: tuple(median([r[2].get(name, (0.0, 0.0))[k] for r in rows[who]])
                                     for k in (0, 1)) for name in names}
            print(f"CPU by thread, {who} (s/min, median of {rounds}): {fmt_threads(by_thread)}")
        print(f"memory while playing (VmHWM, median of {rounds}): ours {fmt(mem[OURS])} MB, "
              f"Goodvibes {fmt(mem[GOODVIBES])} MB, playbin {fmt(mem[PLAYBIN])} MB")
        print(f"CPU while playing (median of {rounds}): ours {fmt(cpu[OURS], 2)} s/min, "
              f"Goodvibes {fmt(cpu[GOODVIBES], 2)} s/min, playbin {fmt(cpu[PLAYBIN], 2)} s/min")
        result("memory_playing", mem[OURS], mem[GOODVIBES], "MB", "ours<=60")
        result("memory_playing_vs_playbin", mem[OURS], mem[PLAYBIN], "MB")
        result("cpu_playing", cpu[OURS], cpu[GOODVIBES], "s/min", "ratio<=1.0")
        # Where the CPU time goes: the same play with the level meters and the clock refreshed
        # once a second instead of ten times.
        self.run.set_option("VUMeterRefreshIntervalMS", "1000")
        try:
            _, slow, slow_threads = self.playing_ours()
        finally:
            self.run.set_option("VUMeterRefreshIntervalMS", "100")
        print(f"CPU while playing, ours with the level meters refreshed once a second: "
              f"{slow:.2f} s/min (at the default refresh: {fmt(cpu[OURS], 2)} s/min; by thread: "
              f"{fmt_threads(slow_threads)})")

    def bench_equalizer(self):
        """CPU while playing with the equalizer off and on, alternating rounds."""
        shaped = "-2;6,4,2,0,-2,-2,0,2,4,6"
        rows = {False: [], True: []}
        for i in range(self.args.play_rounds):
            for enabled in ((False, True) if i % 2 == 0 else (True, False)):
                self.run.set_option("EqualizerEnabled", str(enabled))
                self.run.set_option("EqualizerSetting", f'"{shaped}"' if enabled else '""')
                try:
                    _, cpu, threads = self.playing_ours()
                finally:
                    self.run.set_option("EqualizerEnabled", "False")
                    self.run.set_option("EqualizerSetting", '""')
                rows[enabled].append(cpu)
                print(f"  round {i + 1}: equalizer {'on' if enabled else 'off'}: CPU {cpu:.2f} "
                      f"s/min ({fmt_threads(threads)})", flush=True)
        off, on = median(rows[False]), median(rows[True])
        spread = (max(rows[False]) - min(rows[False])) if rows[False] else None
        print(f"CPU while playing (median of {self.args.play_rounds}): equalizer off "
              f"{fmt(off, 2)} s/min (spread {fmt(spread, 2)}), on {fmt(on, 2)} s/min, "
              f"increase {fmt(on - off if on is not None and off is not None else None, 2)} s/min")
        result("cpu_equalizer_on", on, off, "s/min")

    def bench_first_audio(self):
        if not self.mpris:
            print("time to first audio: skipped: needs MPRIS (the play request goes through "
                  "OpenUri)")
            return
        rows = {OURS: [], GOODVIBES: [], PLAYBIN: []}
        order = [OURS, GOODVIBES, PLAYBIN]
        for i in range(self.args.rounds):
            for who in order[i % 3:] + order[:i % 3]:
                rows[who].append({OURS: self.first_audio_ours,
                                  GOODVIBES: self.first_audio_goodvibes,
                                  PLAYBIN: self.first_audio_playbin}[who]())
            print(f"  round {i + 1}: ours {rows[OURS][-1]:.0f} ms, Goodvibes "
                  f"{rows[GOODVIBES][-1]:.0f} ms, playbin {rows[PLAYBIN][-1]:.0f} ms",
                  flush=True)
        med = {who: median(rows[who]) for who in rows}
        print(f"time to first audio (median of {self.args.rounds}): ours {fmt(med[OURS], 0)} ms,"
              f" Goodvibes {fmt(med[GOODVIBES], 0)} ms, playbin {fmt(med[PLAYBIN], 0)} ms")
        result("time_to_first_audio", med[OURS], min(med[GOODVIBES], med[PLAYBIN]), "ms",
               "ratio<=1.0")

    def main(self):
        try:
            self.prepare()
            self.probe_mpris()
            only = self.args.only.split(",")
            if "startup" in only:
                self.bench_startup()
            if "memory" in only or "cpu" in only:
                self.bench_playing()
            if "equalizer" in only:
                self.bench_equalizer()
            if "audio" in only:
                self.bench_first_audio()
            if "switch" in only:
                self.switching.bench_switch(self.args.rounds)
            if "https" in only:
                self.switching.bench_https(self.args.rounds)
            return 0
        except Exception as error:
            print(f"system_bench: FAILED: {type(error).__name__}: {error}", file=sys.stderr)
            print(self.run.log_text()[-3000:], file=sys.stderr)
            return 1
        finally:
            if getattr(self, "listener", None):
                self.listener.close()
            if getattr(self, "switching", None):
                self.switching.close()
            if getattr(self.run, "icy", None):
                self.run.icy.close()
            self.world.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--tone", required=True)
    parser.add_argument("--display", default="auto")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--play-seconds", type=float, default=30)
    parser.add_argument("--play-rounds", type=int, default=3)
    parser.add_argument("--only", default="startup,memory,audio")
    parser.add_argument("--out", default=os.path.join("build", "bench-system"))
    parser.add_argument("--keep", action="store_true")
    parser.add_argument("--catalogue", help="a catalogue file used in place of the shipped one "
                        "(for example one of bench/make_large_catalogue.py's stations; with "
                        "--only startup, as it has not the loopback station)")
    args = parser.parse_args()
    if "https" in args.only.split(","):
        in_private_mounts(sys.argv)  # to trust the TLS front's authority for this run only
    acceptance.take_display_and_stop_signal(args)
    return Bench(args).main()


if __name__ == "__main__":
    sys.exit(main())
