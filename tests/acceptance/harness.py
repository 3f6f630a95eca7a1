"""Private servers and helpers for driving the real player from outside: a virtual display, a
PulseAudio server (or PipeWire with its Pulse server) with a null sink, a session bus, a
loopback Icecast server with MP3 mounts, a loopback ICY server, and waits on conditions with
time limits. Everything started here is
stopped by World.close(), also after a failure."""

import array
import os
import re
import select
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import urllib.parse
import urllib.request
import base64


class StepFailure(Exception):
    pass


def wait_until(condition, timeout, what, interval=0.05):
    """Calls condition() until it returns a true value and returns that; raises StepFailure
    naming `what` (a text, or a function that gives it) when `timeout` seconds pass first."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except (OSError, subprocess.SubprocessError, ValueError) as error:
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            if callable(what):  # described as things are now
                what = what()
            raise StepFailure(f"timed out after {timeout:g} s waiting for {what}{detail}")
        time.sleep(interval)


def unused_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def http_status(url, headers=None, timeout=2):
    request = urllib.request.Request(url, headers=headers or {})
    try:
        with urllib.request.urlopen(request, timeout=timeout) as response:
            return response.status, response.read().decode("utf-8", "replace")
    except urllib.error.HTTPError as error:
        return error.code, ""
    except (urllib.error.URLError, OSError):
        return 0, ""


def accept_connections(server, serve, stopped):
    """Accepts connections on a listening socket until it is closed or stopped() says so; each
    is served by serve(connection) on a thread of its own."""
    while not stopped():
        try:
            conn, _ = server.accept()
        except OSError:
            return
        threading.Thread(target=serve, args=(conn,), daemon=True).start()


class Process:
    """A child process with its output in a file; stop() ends it (TERM, then KILL)."""

    def __init__(self, args, log_path, env=None, cwd=None):
        self.args = args
        self.log_path = log_path
        self.log = open(log_path, "ab")
        self.proc = subprocess.Popen(args, stdout=self.log, stderr=subprocess.STDOUT, env=env,
                                     cwd=cwd, stdin=subprocess.DEVNULL, start_new_session=True)

    @property
    def pid(self):
        return self.proc.pid

    def running(self):
        return self.proc.poll() is None

    def wait(self, timeout):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self, grace=3.0):
        if self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            if self.wait(grace) is None:
                try:
                    os.killpg(self.proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                self.proc.wait()
        self.log.close()


class World:
    """The private surroundings of one run."""

    def __init__(self, display, keep=False):
        self.work = tempfile.mkdtemp(prefix="quorvanel-acceptance-")
        # The stream server drops to its own user when started as root and must reach its logs.
        os.chmod(self.work, 0o755)
        self.display = display
        self.keep = keep
        self.processes = []
        self.env = dict(os.environ)
        self.home = os.path.join(self.work, "home")
        os.makedirs(self.home)
        self.env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.work, "runtime"),
            "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb",
            "LC_ALL": "C.UTF-8",
        })
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        for key in ("WAYLAND_DISPLAY", "QUORVANEL_AUDIO_OUTPUT", "SESSION_MANAGER"):
            self.env.pop(key, None)

    def start(self, args, name, env=None, cwd=None):
        process = Process(args, os.path.join(self.work, name + ".log"), env or self.env, cwd)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            try:
                process.stop()
            except Exception:  # keep stopping the others
                pass
        self.processes.clear()
        if not self.keep:
            shutil.rmtree(self.work, ignore_errors=True)

    def run(self, args, timeout=10, check=True, env=None):
        result = subprocess.run(args, env=env or self.env, capture_output=True, text=True,
                                timeout=timeout)
        if check and result.returncode != 0:
            raise StepFailure(f"{' '.join(args)} failed ({result.returncode}): "
                              f"{result.stderr.strip()}")
        return result.stdout

    # --- display ---
    def start_display(self, candidates=None):
        """Starts Xvfb on the display given, or on the first of `candidates` that is free (a
        display taken by another server makes Xvfb end at once)."""
        for display in candidates or [self.display]:
            self.display = self.env["DISPLAY"] = display
            server = self.start(["Xvfb", display, "-screen", "0", "1280x1024x24", "-noreset",
                                 "-nolisten", "tcp"], "xvfb")

            def up():
                if not server.running():
                    return "ended"
                answered = subprocess.run(["xdpyinfo"], env=self.env, capture_output=True)
                return "up" if answered.returncode == 0 and server.running() else None

            if wait_until(up, 10, f"the virtual display {display}") == "up":
                return
            self.processes.remove(server)
            server.stop()
        raise StepFailure("no free display for Xvfb")

    # --- sound ---
    def start_pulse(self):
        pulse = os.path.join(self.work, "pulse")
        runtime = os.path.join(pulse, "runtime")
        os.makedirs(runtime)
        os.makedirs(os.path.join(pulse, "home"))
        self.sink = "acceptance"
        config = os.path.join(pulse, "default.pa")
        with open(config, "w") as f:
            f.write(f"load-module module-native-protocol-unix socket={runtime}/native "
                    "auth-anonymous=1\n"
                    f"load-module module-null-sink sink_name={self.sink} rate=44100 channels=2\n"
                    f"set-default-sink {self.sink}\n")
        env = dict(self.env)
        env.update({"XDG_RUNTIME_DIR": runtime, "HOME": os.path.join(pulse, "home"),
                    "PULSE_RUNTIME_PATH": runtime, "PULSE_STATE_PATH": os.path.join(pulse, "home"),
                    "DBUS_SESSION_BUS_ADDRESS": "disabled:"})
        self.start(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--system=false",
                    "--use-pid-file=false", "--disable-shm=yes", "-F", config], "pulseaudio", env)
        self.env["PULSE_SERVER"] = f"unix:{runtime}/native"
        wait_until(lambda: subprocess.run(["pactl", "info"], env=self.env, capture_output=True)
                   .returncode == 0, 15, "the PulseAudio server")

    def start_pipewire(self):
        """PipeWire with its session manager and its Pulse server, private to the run, and a
        null sink made through the Pulse protocol as the default: the player and the checks
        (parec, pactl) reach it as they reach PulseAudio."""
        base = os.path.join(self.work, "pipewire")
        runtime = os.path.join(base, "runtime")
        home = os.path.join(base, "home")
        os.makedirs(runtime, mode=0o700)
        os.makedirs(home)
        # The session manager ends without a session bus: it gets one of its own.
        bus = os.path.join(base, "bus")
        self.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                    f"--address=unix:path={bus}"], "pipewire-dbus")
        wait_until(lambda: os.path.exists(bus), 10, "PipeWire's session bus")
        env = dict(self.env)
        env.update({"XDG_RUNTIME_DIR": runtime, "PIPEWIRE_RUNTIME_DIR": runtime, "HOME": home,
                    "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                    "XDG_STATE_HOME": os.path.join(home, ".local/state"),
                    "DBUS_SESSION_BUS_ADDRESS": f"unix:path={bus}"})
        env.pop("PULSE_SERVER", None)
        self.start(["pipewire"], "pipewire", env)
        wait_until(lambda: os.path.exists(os.path.join(runtime, "pipewire-0")), 15,
                   "the PipeWire server")
        self.start(["wireplumber"], "wireplumber", env)
        self.start(["pipewire-pulse"], "pipewire-pulse", env)
        self.env["PULSE_SERVER"] = f"unix:{runtime}/pulse/native"
        wait_until(lambda: subprocess.run(["pactl", "info"], env=self.env, capture_output=True)
                   .returncode == 0, 15, "PipeWire's Pulse server")
        self.sink = "acceptance"
        self.run(["pactl", "load-module", "module-null-sink", f"sink_name={self.sink}",
                  "rate=44100", "channels=2"])
        # The default is kept by the session manager, which may still be starting.
        wait_until(lambda: subprocess.run(["pactl", "set-default-sink", self.sink], env=self.env,
                                          capture_output=True).returncode == 0 and
                   self.run(["pactl", "get-default-sink"], check=False).strip() == self.sink,
                   15, "the null sink to become PipeWire's default", interval=0.2)

    def peak_at_sink(self, seconds):
        """The largest absolute sample that arrives at the null sink within `seconds`."""
        proc = subprocess.Popen(["parec", "-d", self.sink + ".monitor", "--raw",
                                 "--format=s16le", "--rate=44100", "--channels=2",
                                 "--latency-msec=50"],
                                env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        peak = 0
        deadline = time.monotonic() + seconds
        try:
            while time.monotonic() < deadline:
                ready, _, _ = select.select([proc.stdout], [], [], 0.1)
                if not ready:
                    continue
                data = os.read(proc.stdout.fileno(), 65536)
                if not data:
                    break
                samples = array.array("h", data[:len(data) // 2 * 2])
                if samples:
                    peak = max(peak, max(samples), -min(samples))
        finally:
            proc.kill()
            proc.wait()
        return peak

    def sink_volume(self):
        out = self.run(["pactl", "get-sink-volume", self.sink])
        values = [int(v) for v in re.findall(r"(\d+)%", out)]
        return values[0] if values else None

    # --- Wayland ---
    def start_wayland(self):
        """Starts a headless Wayland compositor (weston) with its socket in the run's runtime
        folder; returns the environment of a Wayland session: the compositor's socket and Qt's
        Wayland platform, and no X display."""
        name = "wayland-acceptance"
        socket_path = os.path.join(self.env["XDG_RUNTIME_DIR"], name)
        env = dict(self.env)
        env.pop("DISPLAY", None)
        compositor = self.start(["weston", "--backend=headless-backend.so", f"--socket={name}",
                                 "--idle-time=0", "--no-config"], "weston", env)
        wait_until(lambda: os.path.exists(socket_path) or not compositor.running(), 15,
                   "the Wayland compositor's socket")
        if not compositor.running():
            raise StepFailure("the Wayland compositor (weston) ended at its start")
        env.update({"WAYLAND_DISPLAY": name, "QT_QPA_PLATFORM": "wayland",
                    "XDG_SESSION_TYPE": "wayland"})
        return env

    # --- session bus ---
    def start_bus(self):
        path = os.path.join(self.work, "bus")
        self.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                    f"--address=unix:path={path}"], "dbus")
        wait_until(lambda: os.path.exists(path), 10, "the session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={path}"


class Icecast:
    """A loopback Icecast 2 server with ffmpeg feeding MP3 mounts; titles set by its admin."""
    SOURCE_PASSWORD = "quorvanel-source"
    ADMIN_PASSWORD = "quorvanel-admin"

    def __init__(self, world):
        self.world = world
        self.dir = os.path.join(world.work, "icecast")
        os.makedirs(os.path.join(self.dir, "log"))
        os.chmod(self.dir, 0o755)
        os.chmod(os.path.join(self.dir, "log"), 0o777)
        self.port = unused_port()
        self.server = None
        self.feeders = []
        self.sources = {}
        self._restarting = False

    def url(self, mount):
        return f"http://127.0.0.1:{self.port}{mount}"

    def start(self, attempts=3):
        """Starts the server; on a first start a port another program took meanwhile is
        replaced by a new one. A restart keeps the port (listeners reconnect to it)."""
        for attempt in range(attempts):
            server = self._start_server()
            if wait_until(lambda: "up" if http_status(self.url("/status-json.xsl"))[0] == 200
                          else ("ended" if not server.running() else None), 20,
                          "the Icecast server to answer") == "up":
                return
            self.world.processes.remove(server)
            server.stop()
            if not self._restarting:
                self.port = unused_port()
        with open(os.path.join(self.world.work, "icecast.log"), errors="replace") as f:
            raise StepFailure("the Icecast server did not start: " + f.read()[-2000:])

    def _start_server(self):
        owner = ("<changeowner><user>icecast2</user><group>icecast</group></changeowner>"
                 if os.geteuid() == 0 else "")
        config = os.path.join(self.dir, "icecast.xml")
        with open(config, "w") as f:
            f.write(f"""<icecast>
<location>loopback</location><admin>test@localhost</admin>
<limits><clients>50</clients><sources>5</sources><queue-size>524288</queue-size>
<client-timeout>30</client-timeout><header-timeout>15</header-timeout>
<source-timeout>10</source-timeout><burst-on-connect>1</burst-on-connect>
<burst-size>65535</burst-size></limits>
<authentication><source-password>{self.SOURCE_PASSWORD}</source-password>
<admin-user>admin</admin-user><admin-password>{self.ADMIN_PASSWORD}</admin-password>
</authentication>
<hostname>127.0.0.1</hostname>
<listen-socket><port>{self.port}</port><bind-address>127.0.0.1</bind-address></listen-socket>
<fileserve>1</fileserve>
<paths><basedir>/usr/share/icecast2</basedir><logdir>{self.dir}/log</logdir>
<webroot>/usr/share/icecast2/web</webroot><adminroot>/usr/share/icecast2/admin</adminroot></paths>
<logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog><loglevel>2</loglevel>
</logging>
<security><chroot>0</chroot>{owner}</security>
</icecast>
""")
        self.server = self.world.start(["icecast2", "-c", config], "icecast")
        return self.server

    def add_mount(self, mount, audio_file, title):
        target = f"icecast://source:{self.SOURCE_PASSWORD}@127.0.0.1:{self.port}{mount}"
        self.sources[mount] = (audio_file, title)
        self.feeders.append(self.world.start(
            ["ffmpeg", "-nostdin", "-v", "error", "-re", "-stream_loop", "-1", "-i", audio_file,
             "-c", "copy", "-content_type", "audio/mpeg", "-ice_name", "Loopback Icecast", "-f",
             "mp3", target], "ffmpeg" + mount.replace("/", "-")))
        wait_until(lambda: mount in http_status(self.url("/status-json.xsl"))[1], 10,
                   f"the mount {mount} to be listed")
        self.set_title(mount, title)

    def set_title(self, mount, title):
        self.sources[mount] = (self.sources[mount][0], title)
        auth = base64.b64encode(f"admin:{self.ADMIN_PASSWORD}".encode()).decode()
        query = urllib.parse.urlencode({"mount": mount, "mode": "updinfo", "song": title})
        status, _ = http_status(self.url("/admin/metadata?" + query),
                                {"Authorization": "Basic " + auth})
        if status != 200:
            raise StepFailure(f"setting the title of {mount} failed (HTTP {status})")

    def stop(self):
        """Stops the server and its sources, as an outage would."""
        for process in self.feeders + [self.server]:
            process.stop(grace=2)
            self.world.processes.remove(process)
        self.feeders = []
        self.server = None
        wait_until(lambda: http_status(self.url("/status-json.xsl"))[0] == 0, 5,
                   "the Icecast server to stop answering")

    def restart(self):
        self._restarting = True
        try:
            self.start(attempts=1)
        finally:
            self._restarting = False
        for mount, (audio_file, title) in list(self.sources.items()):
            self.add_mount(mount, audio_file, title)


class IcyServer:
    """A loopback ICY (SHOUTcast-style) server looping an MP3 file at its own bit rate, with a
    fixed stream title in the metadata."""

    def __init__(self, audio_file, name, title):
        self.audio = open(audio_file, "rb").read()
        self.name = name
        self.title = title
        self.server = socket.socket()
        self.server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.server.bind(("127.0.0.1", 0))
        self.server.listen(8)
        self.port = self.server.getsockname()[1]
        self.stopping = False
        threading.Thread(target=self._accept, daemon=True).start()

    def url(self):
        return f"http://127.0.0.1:{self.port}/stream"

    def _meta(self):
        body = f"StreamTitle='{self.title}';".encode()
        blocks = (len(body) + 15) // 16
        return bytes([blocks]) + body.ljust(blocks * 16, b"\0")

    def _accept(self):
        accept_connections(self.server, self._serve, lambda: self.stopping)

    def _serve(self, conn):
        metaint = 8192
        try:
            conn.recv(4096)
            conn.sendall(b"ICY 200 OK\r\nicy-name:" + self.name.encode() +
                         b"\r\nicy-br:128\r\ncontent-type:audio/mpeg\r\n"
                         b"icy-metaint:%d\r\n\r\n" % metaint)
            pos, sent, start = 0, 0, time.monotonic()
            while not self.stopping:
                chunk = b""
                while len(chunk) < metaint:
                    take = self.audio[pos:pos + metaint - len(chunk)]
                    chunk += take
                    pos = (pos + len(take)) % len(self.audio)
                conn.sendall(chunk + self._meta())
                sent += len(chunk)
                ahead = sent / 16000.0 - (time.monotonic() - start) - 2.0
                if ahead > 0:
                    time.sleep(ahead)
        except OSError:
            pass
        finally:
            conn.close()

    def close(self):
        self.stopping = True
        self.server.close()
