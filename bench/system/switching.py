"""Switching stations and a playlist over HTTPS, for system_bench.py:

  switch         playing station A (a 440 Hz tone on the loopback Icecast), a request for
                 station B (a 2640 Hz tone on another mount) to B's first sample at the null
                 sink, then back to A; and how long A still sounds after the request (it may not
                 follow B's first sample at all). Ours through the media-control interface
                 (OpenUri), Goodvibes through `goodvibes-client play`, playbin restarted.
  https          a PLS served over a loopback TLS front that points to the Icecast mount behind
                 the same front: the play request to the first sound, ours (OpenUri) against
                 Goodvibes given the same address.

The TLS front's authority is made for the run and trusted only inside a private mount namespace,
where a copy of the system's certificate bundle with it added is mounted over the bundle; the
bench re-executes itself there (see in_private_mounts).
"""

import array
import os
import select
import socket
import ssl
import subprocess
import sys
import threading
import time

import run_acceptance as acceptance  # noqa: E402
from figures import fmt, median, result  # noqa: E402
from harness import StepFailure, accept_connections, wait_until  # noqa: E402

A_HZ = 440
B_HZ = 2640
RATE = 44100
BLOCK = 441  # frames: 10 ms
LOUD = 1000
RUN = 3  # blocks in a row of one tone before it counts as heard (a click is not a tone)
PRIVATE_MARK = "QUORVANEL_BENCH_PRIVATE_MOUNTS"
SYSTEM_BUNDLE = "/etc/ssl/certs/ca-certificates.crt"


def in_private_mounts(argv):
    """Re-executes this program in a mount namespace of its own (once); there the certificate
    bundle can be replaced for the run without touching the system's file."""
    if os.environ.get(PRIVATE_MARK):
        return
    os.environ[PRIVATE_MARK] = "1"
    command = ["unshare", "-m", "--propagation", "private"]
    if os.geteuid() != 0:
        command.insert(1, "-r")
    os.execvp("unshare", command + [sys.executable] + argv)


def make_tone(path, hz, seconds=4):
    """An MP3 of a tone, 0.8 of full scale on the left and 0.2 on the right (as the test
    fixtures)."""
    source = (f"aevalsrc=0.8*sin(2*PI*{hz}*t)|0.2*sin(2*PI*{hz}*t):s={RATE}:d={seconds}")
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", source,
                    "-c:a", "libmp3lame", "-b:a", "128k", path], check=True)


def classify(block):
    """'A', 'B', '?' (loud, but not one tone all through: a click, a cut, a gap, the two mixed)
    or None (quiet) for interleaved stereo samples."""
    left = block[0::2]
    loud = [i for i, x in enumerate(left) if x > LOUD or x < -LOUD]
    if not loud:
        return None
    # Only a block loud from end to end tells its tone: one that holds the start or the end of
    # a gap would give a lower count than its tone has.
    if loud[-1] - loud[0] < 0.8 * len(left):
        return "?"
    # A tone of f Hz crosses zero 2 f times a second. Only swings past LOUD either way count:
    # noise near zero crosses it often.
    crossings, sign = 0, 0
    for i in loud:
        now = 1 if left[i] > 0 else -1
        crossings += sign != 0 and now != sign
        sign = now
    rate = crossings * RATE / (loud[-1] - loud[0] + 1)
    for kind, hz in (("A", A_HZ), ("B", B_HZ)):
        if 1.5 * hz <= rate <= 2.5 * hz:
            return kind
    return "?"


class ToneListener:
    """Reads the null sink's monitor in 10 ms blocks and tells tone A from tone B."""

    def __init__(self, world):
        self.world = world
        self.lock = threading.Lock()
        self.last = (0.0, None)  # time and class of the last loud block
        self.events = None  # [(time, class, block number)] of loud blocks since arm()
        self.blocks = 0
        self.proc = subprocess.Popen(["parec", "-d", world.sink + ".monitor", "--raw",
                                      "--format=s16le", f"--rate={RATE}", "--channels=2",
                                      "--latency-msec=10"],
                                     env=world.env, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        size = BLOCK * 4
        while True:
            data = os.read(self.proc.stdout.fileno(), 65536)
            if not data:
                return
            now = time.monotonic()
            pending += data
            while len(pending) >= size:
                block, pending = array.array("h", pending[:size]), pending[size:]
                kind = classify(block)
                self.blocks += 1
                if kind is None:
                    continue
                with self.lock:
                    self.last = (now, kind)
                    if self.events is not None:
                        self.events.append((now, kind, self.blocks))

    def playing(self, kind):
        with self.lock:
            when, last = self.last
        return last == kind and time.monotonic() - when < 0.2

    def heard(self):
        with self.lock:
            when, last = self.last
        return f"last heard: {last or 'nothing'}, {time.monotonic() - when:.1f} s ago"

    def wait_playing(self, kind, timeout):
        wait_until(lambda: self.playing(kind), timeout,
                   lambda: f"tone {kind} at the null sink ({self.heard()})")

    def wait_quiet(self, seconds=0.5, timeout=10):
        wait_until(lambda: time.monotonic() - self.last[0] > seconds, timeout,
                   "the sink to fall silent")

    def arm(self):
        with self.lock:
            self.events = []
            return time.monotonic()

    def first(self, kind):
        """When the first run of RUN blocks of tone `kind` since arm() began."""
        with self.lock:
            events = list(self.events or [])
        for i in range(len(events) - RUN + 1):
            run = events[i:i + RUN]
            if all(k == kind for _, k, _ in run) and run[-1][2] - run[0][2] == RUN - 1:
                return run[0][0]
        return None

    def wait_first(self, kind, timeout):
        return wait_until(lambda: self.first(kind), timeout,
                          lambda: f"tone {kind} at the null sink ({self.heard()})")

    def disarm(self):
        with self.lock:
            events, self.events = self.events or [], None
        return events

    def close(self):
        self.proc.kill()
        self.proc.wait()


def switch_figures(listener, requested, target, settle=1.0):
    """After a switch request at `requested` to tone `target`: (ms to its first block, ms the
    other tone still sounded after the request, whether the other tone followed the target's
    first block). Listens on for `settle` seconds after the first block."""
    first = listener.wait_first(target, 20)
    time.sleep(settle)  # what follows the first block: the old tone must not come back
    events = listener.disarm()
    old = [t for t, k, _ in events if k not in (target, "?")]
    tail = (max(old) - requested) * 1000 if old else 0.0
    return (first - requested) * 1000, tail, any(t > first for t in old)


# --- the loopback TLS front ---

def make_certificates(folder):
    """A fresh test authority and a server certificate for 127.0.0.1 and localhost signed by it
    (elliptic-curve keys): (authority file, certificate file, key file)."""
    ca_key, ca = os.path.join(folder, "authority.key"), os.path.join(folder, "authority.pem")
    key, csr = os.path.join(folder, "server.key"), os.path.join(folder, "server.csr")
    cert, ext = os.path.join(folder, "server.pem"), os.path.join(folder, "server.ext")
    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    quiet = {"check": True, "capture_output": True}
    subprocess.run(["openssl", "req", "-x509", *ec, "-keyout", ca_key, "-out", ca, "-days", "2",
                    "-subj", "/CN=Quorvanel Bench Authority",
                    "-addext", "basicConstraints=critical,CA:TRUE",
                    "-addext", "keyUsage=critical,keyCertSign,cRLSign"], **quiet)
    subprocess.run(["openssl", "req", *ec, "-keyout", key, "-out", csr,
                    "-subj", "/CN=127.0.0.1"], **quiet)
    with open(ext, "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n")
    subprocess.run(["openssl", "x509", "-req", "-in", csr, "-CA", ca, "-CAkey", ca_key,
                    "-CAcreateserial", "-out", cert, "-days", "2", "-extfile", ext], **quiet)
    return ca, cert, key


def trust_authority(authority, folder):
    """Mounts a copy of the system's bundle with `authority` added over the bundle (only in
    this process's mount namespace: see in_private_mounts)."""
    if not os.environ.get(PRIVATE_MARK):
        raise StepFailure("the authority can be trusted only in a private mount namespace")
    bundle = os.path.join(folder, "ca-certificates.crt")
    with open(bundle, "wb") as out:
        for name in (SYSTEM_BUNDLE, authority):
            with open(name, "rb") as f:
                out.write(f.read().rstrip(b"\n") + b"\n")
    os.chmod(bundle, 0o644)
    subprocess.run(["mount", "--bind", bundle, SYSTEM_BUNDLE], check=True, capture_output=True)


class TlsFront:
    """HTTPS on an ephemeral port of 127.0.0.1: answers GET `playlist_path` itself (keep-alive)
    and relays every other request to a plain server on 127.0.0.1:`backend_port`."""

    def __init__(self, cert, key, backend_port, playlist_path, playlist):
        self.context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self.context.load_cert_chain(cert, key)
        self.backend_port = backend_port
        self.playlist_path = playlist_path
        self.playlist = playlist.encode()
        self.server = socket.socket()
        self.server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.server.bind(("127.0.0.1", 0))
        self.server.listen(16)
        self.port = self.server.getsockname()[1]
        self.handshakes = 0
        self.stopping = False
        threading.Thread(target=self._accept, daemon=True).start()

    def url(self, path):
        return f"https://127.0.0.1:{self.port}{path}"

    def _accept(self):
        accept_connections(self.server, self._serve, lambda: self.stopping)

    def _serve(self, conn):
        try:
            tls = self.context.wrap_socket(conn, server_side=True)
        except (OSError, ssl.SSLError):
            conn.close()
            return
        self.handshakes += 1
        try:
            buffered = b""
            while True:
                while b"\r\n\r\n" not in buffered:
                    data = tls.recv(65536)
                    if not data:
                        return
                    buffered += data
                head, _, buffered = buffered.partition(b"\r\n\r\n")
                target = head.split(b"\r\n", 1)[0].split(b" ")
                if len(target) > 1 and target[1].decode(errors="replace") == self.playlist_path:
                    tls.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: audio/x-scpls\r\n"
                                b"Content-Length: %d\r\n\r\n" % len(self.playlist) +
                                self.playlist)
                    continue
                self._relay(tls, head + b"\r\n\r\n" + buffered)
                return
        except (OSError, ssl.SSLError):
            pass
        finally:
            tls.close()

    def _relay(self, tls, first):
        with socket.create_connection(("127.0.0.1", self.backend_port)) as plain:
            plain.sendall(first)
            while not self.stopping:
                if not tls.pending():
                    ready, _, _ = select.select([tls, plain], [], [], 1.0)
                else:
                    ready = [tls]
                if tls in ready:
                    try:
                        data = tls.recv(65536)
                    except ssl.SSLWantReadError:
                        continue
                    if not data:
                        return
                    plain.sendall(data)
                if plain in ready:
                    data = plain.recv(65536)
                    if not data:
                        return
                    tls.sendall(data)

    def close(self):
        self.stopping = True
        self.server.close()


# --- the benchmarks, on system_bench.Bench's players ---

class SwitchBench:
    def __init__(self, bench):
        self.bench = bench
        self.world = bench.world
        self.run = bench.run
        self.listener = None
        self.front = None
        self.urls = {}

    def prepare(self, only):
        folder = os.path.join(self.world.work, "switching")
        os.makedirs(folder, exist_ok=True)
        self.urls["A"] = self.run.icecast.url("/alpha.mp3")
        if "switch" in only:
            tone_b = os.path.join(folder, "tone-b.mp3")
            make_tone(tone_b, B_HZ)
            self.run.icecast.add_mount("/switch-b.mp3", tone_b, "Bench B")
            self.urls["B"] = self.run.icecast.url("/switch-b.mp3")
        if "https" in only:
            authority, cert, key = make_certificates(folder)
            trust_authority(authority, folder)
            self.front = TlsFront(cert, key, self.run.icecast.port, "/station.pls", "")
            stream = self.front.url("/alpha.mp3")
            self.front.playlist = (f"[playlist]\nNumberOfEntries=1\nFile1={stream}\n"
                                   "Title1=Bench HTTPS\nLength1=-1\nVersion=2\n").encode()
            self.urls["pls"] = self.front.url("/station.pls")
        self.listener = ToneListener(self.world)

    def close(self):
        if self.listener:
            self.listener.close()
        if self.front:
            self.front.close()

    # --- asking each player for an address ---
    def open_uri_ours(self, url):
        self.world.run(["dbus-send", "--session", "--type=method_call",
                        "--dest=" + acceptance.BUS_NAME, "/org/mpris/MediaPlayer2",
                        "org.mpris.MediaPlayer2.Player.OpenUri", f"string:{url}"])

    def start_ours(self, name):
        process = self.bench.start_ours(name)
        self.run.player = process
        self.run.wait_caption(acceptance.READY, 20)
        wait_until(self.run.mpris_available, 10, "the media-control interface")
        return process

    def start_goodvibes(self, name):
        process = self.bench.start_goodvibes(name)
        wait_until(lambda: subprocess.run(["goodvibes-client", "playing"], env=self.world.env,
                                          capture_output=True).returncode == 0, 10,
                   "Goodvibes to answer")
        self.world.run(["goodvibes-client", "stop"], check=False)
        return process

    def play_goodvibes(self, url):
        self.world.run(["goodvibes-client", "play", url])

    def start_playbin(self, url, name):
        return self.world.start(["gst-launch-1.0", "-q", "playbin", f"uri={url}"], name)

    # --- switching ---
    def switches(self, play, start_a):
        """Plays A, then switches to B and back to A through `play(url)`; [(ms, tail ms,
        old tone after new), ...] for both switches."""
        start_a()
        self.listener.wait_playing("A", 20)
        time.sleep(1.5)  # A plays on for a while, as a station does before one switches
        figures = []
        for target in ("B", "A"):
            requested = self.listener.arm()
            play(self.urls[target])
            figures.append(switch_figures(self.listener, requested, target))
            time.sleep(0.5)
        return figures

    def switch_ours(self):
        process = self.start_ours("bench-ours-switch")
        try:
            return self.switches(self.open_uri_ours, lambda: self.open_uri_ours(self.urls["A"]))
        finally:
            self.bench.quit_ours(process)
            self.listener.wait_quiet()

    def switch_goodvibes(self):
        process = self.start_goodvibes("bench-goodvibes-switch")
        try:
            return self.switches(self.play_goodvibes,
                                 lambda: self.play_goodvibes(self.urls["A"]))
        finally:
            self.bench.goodvibes_quit(process)
            self.listener.wait_quiet()

    def switch_playbin(self):
        current = []

        def play(url):
            if current:
                self.bench.stop_process(current.pop())
            current.append(self.start_playbin(url, "bench-playbin-switch"))

        try:
            return self.switches(play, lambda: play(self.urls["A"]))
        finally:
            for process in current:
                self.bench.stop_process(process)
            self.listener.wait_quiet()

    def bench_switch(self, rounds):
        players = {"ours": self.switch_ours, "goodvibes": self.switch_goodvibes,
                   "playbin": self.switch_playbin}
        order = list(players)
        rows = {who: [] for who in players}
        for i in range(rounds):
            for who in order[i % 3:] + order[:i % 3]:
                try:
                    rows[who] += players[who]()
                except StepFailure as error:
                    raise StepFailure(f"switching, {who}, round {i + 1}: {error}") from error
            print(f"  round {i + 1}: " + ", ".join(
                f"{who} {rows[who][-2][0]:.0f}/{rows[who][-1][0]:.0f} ms (old tone for "
                f"{rows[who][-2][1]:.0f}/{rows[who][-1][1]:.0f} ms)" for who in order),
                flush=True)
        med = {who: median([r[0] for r in rows[who]]) for who in order}
        tails = {who: median([r[1] for r in rows[who]]) for who in order}
        late = {who: sum(1 for r in rows[who] if r[2]) for who in order}
        print(f"station switch (median of {2 * rounds} switches): " + ", ".join(
            f"{who} {fmt(med[who], 0)} ms" for who in order))
        print("old station still heard after the request (median): " + ", ".join(
            f"{who} {fmt(tails[who], 0)} ms" for who in order))
        print("switches where the old station sounded after the new one: " + ", ".join(
            f"{who} {late[who]}" for who in order))
        result("station_switch", med["ours"], med["goodvibes"], "ms", "ratio<=0.8")

    # --- a playlist over HTTPS ---
    def https_first_audio(self, process, play, stop):
        try:
            self.listener.wait_quiet()
            requested = self.listener.arm()
            play(self.urls["pls"])
            return (self.listener.wait_first("A", 20) - requested) * 1000
        finally:
            self.listener.disarm()
            stop(process)
            self.listener.wait_quiet()

    def https_ours(self):
        return self.https_first_audio(self.start_ours("bench-ours-https"), self.open_uri_ours,
                                      self.bench.quit_ours)

    def https_goodvibes(self):
        return self.https_first_audio(self.start_goodvibes("bench-goodvibes-https"),
                                      self.play_goodvibes, self.bench.goodvibes_quit)

    def bench_https(self, rounds):
        rows = {"ours": [], "goodvibes": []}
        # One round for each player that is not counted: the first listener of the run meets a
        # mount whose burst is not full yet and files not yet in the page cache, and only the
        # player that happens to go first would pay for it.
        warm = self.https_ours(), self.https_goodvibes()
        print(f"  warm-up (not counted): ours {warm[0]:.0f} ms, Goodvibes {warm[1]:.0f} ms",
              flush=True)
        for i in range(rounds):
            for who in (("ours", "goodvibes") if i % 2 == 0 else ("goodvibes", "ours")):
                try:
                    rows[who].append(self.https_ours() if who == "ours" else
                                     self.https_goodvibes())
                except StepFailure as error:
                    raise StepFailure(f"playlist over HTTPS, {who}, round {i + 1}: {error}") \
                        from error
            print(f"  round {i + 1}: ours {rows['ours'][-1]:.0f} ms, Goodvibes "
                  f"{rows['goodvibes'][-1]:.0f} ms", flush=True)
        ours, gv = median(rows["ours"]), median(rows["goodvibes"])
        print(f"playlist over HTTPS to first audio (median of {rounds}): ours {fmt(ours, 0)} ms, "
              f"Goodvibes {fmt(gv, 0)} ms (TLS handshakes at the front: "
              f"{self.front.handshakes})")
        result("playlist_https_first_audio", ours, gv, "ms", "ratio<=0.8")
