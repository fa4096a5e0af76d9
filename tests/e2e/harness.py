"""Runs the real programs on a virtual X screen of their own, drives them with
xdotool, takes screenshots and captures the mixed audio."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

PROGRAMS = ("pelikorn", "pelikorn-640x360", "pelikorn-1280x720", "pelikorn-1280x720-fullscreen")


class Screen:
    """An Xvfb server of the given size; a fresh one per use."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.dir = Path(tempfile.mkdtemp(prefix="orvane-e2e-"))
        fd_file = self.dir / "display"
        with open(fd_file, "w") as out:
            fd = out.fileno()
            self.server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(fd), "-screen", "0", f"{width}x{height}x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            text = fd_file.read_text().strip()
            if text:
                break
            time.sleep(0.05)
        else:
            raise RuntimeError("Xvfb did not start")
        self.display = f":{text}"
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("ALSOFT_CONF", None)
        self.env["ALSOFT_DRIVERS"] = "null"

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def screenshot(self, name):
        path = self.dir / f"{name}.png"
        subprocess.run(["/usr/bin/import", "-window", "root", str(path)], env=self.env,
                       check=True, capture_output=True)
        return Image.open(path).convert("RGB")

    def hold_key(self, key, seconds=0.3):
        # A bare "key" press lasts a few milliseconds; a polled key can miss it.
        self.xdotool("keydown", key)
        time.sleep(seconds)
        self.xdotool("keyup", key)

    def close(self):
        self.server.terminate()
        self.server.wait(timeout=10)
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Program:
    """One of the game's programs, started in a working folder that holds Assets."""

    def __init__(self, screen, build_dir, name, workdir=None, capture_audio=None, env=None):
        self.screen = screen
        env = dict(screen.env, **(env or {}))
        if capture_audio:
            conf = screen.dir / "alsoft.conf"
            conf.write_text("[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\n"
                            f"[wave]\nfile = {capture_audio}\n")
            env["ALSOFT_CONF"] = str(conf)
            env.pop("ALSOFT_DRIVERS", None)
        self.log = open(screen.dir / f"{name}.log", "w+")
        self.process = subprocess.Popen([str(Path(build_dir).resolve() / name)],
                                        cwd=workdir or build_dir, env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def window_geometry(self):
        wid = self.screen.xdotool("search", "--sync", "--name", "^Orvane$").split()[0]
        out = self.screen.xdotool("getwindowgeometry", "--shell", wid)
        values = dict(line.split("=") for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def stop(self):
        if self.running():
            self.process.kill()
            self.process.wait(timeout=10)
        self.log.close()


def mean_difference(a, b):
    """Mean absolute difference per channel, 0..255."""
    diff = ImageChops.difference(a.convert("RGB"), b.convert("RGB"))
    return sum(ImageStat.Stat(diff).mean) / 3


def wav_rms(path, start_seconds=0.0):
    """RMS of a 16-bit WAV's samples from the given time on. OpenAL writes the
    extensible format header, which the wave module does not read."""
    import array
    import struct
    data = Path(path).read_bytes()
    position, rate, channels, samples = 12, 44100, 1, array.array("h")
    while position + 8 <= len(data):
        chunk, size = struct.unpack_from("<4sI", data, position)
        body = data[position + 8: position + 8 + size]
        if chunk == b"fmt ":
            channels, rate = struct.unpack_from("<HI", body, 2)
        elif chunk == b"data":
            samples = array.array("h", body[: len(body) // 2 * 2])
        position += 8 + size + (size & 1)
    samples = samples[int(start_seconds * rate) * channels:]
    if not samples:
        return 0.0
    return (sum(s * s for s in samples) / len(samples)) ** 0.5


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)
    print("ok:", message)
