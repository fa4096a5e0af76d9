# SPDX-License-Identifier: MIT
"""Runs the Windows programs under Wine on the end-to-end harness's screens:
a Wine prefix of the test's own and a harness Program started through wine."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
import harness  # noqa: E402

# No Mono or Gecko installer prompts in a fresh prefix; Wine's own messages off.
WINE_ENV = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}


class Prefix:
    """A fresh Wine prefix in a temporary folder, removed with its wineserver."""

    def __init__(self):
        self.dir = Path(tempfile.mkdtemp(prefix="orvane-wine-"))
        self.env = dict(os.environ, WINEPREFIX=str(self.dir), **WINE_ENV)
        self.env.pop("DISPLAY", None)  # wineboot needs no screen
        started = time.monotonic()
        subprocess.run(["wineboot", "-i"], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_idle()
        self.boot_seconds = time.monotonic() - started

    @property
    def drive_c(self):
        return self.dir / "drive_c"

    def run(self, *command, timeout=120):
        """A Windows command, waited for with every process it started."""
        # Console output comes in a Windows code page: keep what is not UTF-8 readable.
        result = subprocess.run(["wine", *map(str, command)], env=self.env, capture_output=True,
                                text=True, errors="replace", timeout=timeout)
        self.wait_idle()
        return result

    def wait_idle(self):
        subprocess.run(["wineserver", "-w"], env=self.env, check=True, timeout=120)

    def unix_path(self, windows_path):
        """C:\\x\\y inside this prefix."""
        drive, rest = windows_path.split(":", 1)
        assert drive.upper() == "C", windows_path
        return self.drive_c / rest.lstrip("\\").replace("\\", "/")

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class WineProgram(harness.Program):
    """A Windows program of the game under Wine, on a harness screen; the
    harness's checks, walks and screenshots work on it unchanged."""

    def __init__(self, screen, prefix, exe, workdir, env=None):
        self.screen = screen
        self.prefix = prefix
        self.name = Path(exe).stem
        full_env = dict(screen.env, WINEPREFIX=prefix.env["WINEPREFIX"], **WINE_ENV, **(env or {}))
        self.log = open(screen.dir / f"{Path(exe).stem}.log", "w+")
        self.process = subprocess.Popen(["wine", str(exe)], cwd=workdir, env=full_env,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def stop(self):
        super().stop()
        # The wineserver outlives its programs for a while and keeps the size
        # of the screen it started on: the next screen needs a fresh one.
        subprocess.run(["wineserver", "-k"], env=self.prefix.env, stderr=subprocess.DEVNULL)
        self.prefix.wait_idle()
