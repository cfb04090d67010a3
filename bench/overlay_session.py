"""The world the overlay benchmarks run the overlay in: an Xvfb display, a private session bus, a
loopback server the lyrics lookup asks (every song's synced lyrics), mpv playing a tone over MPRIS
and, when asked, a PulseAudio server with a null sink that mpv plays into. Nothing of the user's is
read or written."""

import http.server
import json
import os
import re
import shutil
import subprocess
import threading
import time
import urllib.parse
import zlib

TOOLS = ("Xvfb", "xdpyinfo", "dbus-daemon", "dbus-send", "mpv", "sox", "metaflac", "pulseaudio")


def lrc(lines):
    return "".join("[%02d:%05.2f]%s\n" % (t // 60, t % 60, text) for t, text in lines)


SONGS = {
    # A line every 2 s, as a quick song has them.
    "Bench Song": lrc([(2 * i, "This is lyric line number %d of the bench song" % i) for i in range(450)]),
    # One line, then five minutes without words.
    "Gap Song": lrc([(0, "The only line before the long gap"), (300, "The line after the gap")]),
}


def cover_png(size=96):
    """A cover of two colours blending across it, as a PNG."""
    rows = b"".join(b"\0" + bytes(v for x in range(size) for v in (40 + 2 * x, 60, 200 - x - y))
                    for y in range(size))
    chunk = lambda kind, data: (len(data).to_bytes(4, "big") + kind + data
                                + zlib.crc32(kind + data).to_bytes(4, "big"))
    header = size.to_bytes(4, "big") * 2 + bytes([8, 2, 0, 0, 0])
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


class Lyrics(http.server.BaseHTTPRequestHandler):
    """The lyrics service: every lookup of a known title gets its record."""

    def do_GET(self):
        query = urllib.parse.parse_qs(urllib.parse.urlparse(self.path).query)
        title = (query.get("track_name") or query.get("q") or [""])[0]
        records = [{"id": i + 1, "trackName": name, "artistName": "Bench Artist", "albumName": "Bench",
                    "duration": 900, "instrumental": False, "plainLyrics": "", "syncedLyrics": text}
                   for i, (name, text) in enumerate(SONGS.items()) if name.lower() in title.lower()]
        if self.path.startswith("/api/get"):
            body = json.dumps(records[0]).encode() if records else b'{"statusCode":404}'
            status = 200 if records else 404
        else:
            body, status = json.dumps(records).encode(), 200
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            self.wfile.write(body)
        except ConnectionError:
            pass  # the lookup that lost the race hung up

    def log_message(self, *args):
        pass


def wait_for(condition, seconds, what, program="overlay-bench"):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.1)
    raise SystemExit(f"{program}: {what} never came")


def check_tools(program, binary, more=()):
    """The overlay's absolute path, or an exit that says what is missing."""
    path = os.path.abspath(binary)
    if not os.access(path, os.X_OK):
        raise SystemExit(f"{program}: {binary} not built (run from the project root after a build)")
    for tool in TOOLS + tuple(more):
        if not shutil.which(tool):
            raise SystemExit(f"{program}: {tool} is missing (scripts/install-deps test)")
    return path


def last_record(state_log):
    """The newest line of the diagnostics log that records the panel's state, as its fields."""
    try:
        with open(state_log, errors="replace") as f:
            records = [line for line in f if " drawn=" in line]
    except OSError:
        return {}
    return dict(re.findall(r"(\w+)=(\S+)", records[-1])) if records else {}


class Session:
    """The display, bus, lyrics server and sound server every run shares."""

    def __init__(self, work):
        self.work = work
        self.processes = []
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": f"{work}/home",
            "XDG_RUNTIME_DIR": f"{work}/runtime",
            "LANG": "C.UTF-8",
        }
        os.makedirs(self.env["HOME"])
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)

    def start(self, args, env=None, log=None):
        out = open(log, "w") if log else subprocess.DEVNULL
        process = subprocess.Popen(args, env={**self.env, **(env or {})}, stdout=out, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        self.processes.append(process)
        return process

    def stop(self, process):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes.remove(process)

    def close(self):
        for process in reversed(list(self.processes)):
            self.stop(process)

    def up(self):
        display = f":{100 + os.getpid() % 400}"
        self.start(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"])
        self.env["DISPLAY"] = display
        wait_for(lambda: subprocess.run(["xdpyinfo"], env=self.env, capture_output=True).returncode == 0, 10, "the X server")
        bus = f"{self.work}/bus"
        self.start(["dbus-daemon", "--session", "--nofork", f"--address=unix:path={bus}"])
        self.env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={bus}"
        wait_for(lambda: os.path.exists(bus), 10, "the session bus")

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Lyrics)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.lyrics_url = f"http://127.0.0.1:{server.server_address[1]}"

        self.music = f"{self.work}/music"
        os.makedirs(f"{self.music}/covered")
        with open(f"{self.music}/covered/cover.png", "wb") as f:
            f.write(cover_png())
        for title in SONGS:
            path = f"{self.music}/{title.replace(' ', '-')}.flac"
            # A tone with a beat: the analyser hears it as loud, and it pulses twice a second.
            subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", path, "synth", "900", "sine", "330",
                            "tremolo", "2", "90", "vol", "0.5"], check=True, capture_output=True)
            subprocess.run(["metaflac", f"--set-tag=TITLE={title}", "--set-tag=ARTIST=Bench Artist",
                            "--set-tag=ALBUM=Bench", path], check=True)
            # mpv names a cover beside the file as the track's art.
            shutil.copy(path, f"{self.music}/covered/")

    def sound(self):
        """A PulseAudio server with a null sink, for the gap's beat capture."""
        if "PULSE_SERVER" in self.env:
            return
        socket_path = f"{self.env['XDG_RUNTIME_DIR']}/pulse/native"
        self.start(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                    "--log-target=stderr", "-L", "module-null-sink sink_name=nullsink",
                    "-L", f"module-native-protocol-unix socket={socket_path}", "-L", "module-always-sink"],
                   log=f"{self.work}/pulse.log")
        wait_for(lambda: os.path.exists(socket_path), 15, "the sound server")
        self.env["PULSE_SERVER"] = f"unix:{socket_path}"

    def player(self, song, cover=False, sound=False):
        """mpv playing one of SONGS over MPRIS (with a cover beside it, into the sound server)."""
        if sound:
            self.sound()
        folder = f"{self.music}/covered" if cover else self.music
        return self.start(["mpv", "--no-video", "--no-terminal", "--no-config",
                           "--script=/etc/mpv/scripts/mpris.so",
                           "--ao=pulse" if sound else "--ao=null", f"{folder}/{song.replace(' ', '-')}.flac"])

    def pause(self):
        subprocess.run(["dbus-send", "--session", "--type=method_call", "--dest=org.mpris.MediaPlayer2.mpv",
                        "/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2.Player.Pause"], env=self.env, check=True)

    def overlay(self, binary, home, settings, env=None):
        """The overlay in a home of its own following mpv, with settings in its settings file.
        Answers the process, its output's log and its diagnostics log."""
        config = f"{home}/config/Tunewisp"
        os.makedirs(config)
        with open(f"{config}/Tunewisp.conf", "w") as f:
            f.write("[General]\n" + "".join(f"{key}={value}\n" for key, value in {"player": "mpv", **settings}.items()))
        log = f"{home}/overlay.log"
        process = self.start([binary], log=log, env={
            "HOME": home, "XDG_CONFIG_HOME": f"{home}/config", "XDG_CACHE_HOME": f"{home}/cache",
            "XDG_STATE_HOME": f"{home}/state", "XDG_DATA_HOME": f"{home}/data",
            "TUNEWISP_LYRICS_URL": self.lyrics_url, **(env or {})})
        return process, log, f"{home}/state/Tunewisp/Tunewisp.log"


def showing(overlay, log, state_log, program, gap=False):
    """Whether the overlay shows a line of the playing song (or the beat bars of a gap it hears);
    an exit with its last words when it quit."""
    if overlay.poll() is not None:
        raise SystemExit(f"{program}: the overlay quit: {open(log, errors='replace').read()[-400:]}")
    record = last_record(state_log)
    if record.get("state") != "playing":
        return False
    drawn = int(record.get("drawn", "-9"))
    if gap:
        return drawn >= 100000 and record.get("signal") == "1"
    return 0 <= drawn < 100000
