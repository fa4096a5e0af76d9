# SPDX-License-Identifier: MIT
"""The game in a clean Debian root of another release: the end-to-end
harness's screens and programs started inside the root, which
tools/linux/root.sh mounted at $ORVANE_ROOT for the test; xdotool and the
screenshots reach its X server from outside. An arm64 root's programs run
under qemu-user and draw on an X server of this machine."""
import fcntl
import os
import re
import subprocess
import sys
from contextlib import contextmanager
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
import harness  # noqa: E402
from view_points import PROMPT  # noqa: E402

ROOT = Path(os.environ["ORVANE_ROOT"])
KIND = os.environ["ORVANE_ROOT_KIND"]
# An arm64 root on this machine: everything in it runs under qemu-user.
EMULATED = KIND.endswith("-arm64")
# Every file the test changed in the root, and the root as it was made.
CHANGES = Path(os.environ["ORVANE_ROOT_CHANGES"])
PRISTINE = Path(os.environ["ORVANE_ROOT_PRISTINE"])
ROOT_PATH = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"
# The names every file of the game carries; used to find any left behind.
GAME_NAMES = re.compile(r"orvane|pelikorn", re.IGNORECASE)


def inside(*command, check=True, timeout=300):
    """A command run in the root, its output captured."""
    env = {"PATH": ROOT_PATH, "HOME": "/root", "LANG": "C.UTF-8",
           "DEBIAN_FRONTEND": "noninteractive"}
    result = subprocess.run(["chroot", str(ROOT), *map(str, command)], env=env, capture_output=True,
                            text=True, timeout=timeout)
    if check and result.returncode != 0:
        print(result.stdout, result.stderr)
        raise subprocess.CalledProcessError(result.returncode, command)
    return result


@contextmanager
def apt_lock():
    """apt's packages are kept beside the root for every copy of it: one apt
    at a time fetches into them."""
    with open(ROOT / "var/cache/apt/archives/.orvane-lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


class RootScreen(harness.Screen):
    """An X server of the root's own, on a screen of the given size."""

    def server_command(self, fd):
        return ["chroot", str(ROOT), *super().server_command(fd)]


class EmulatedWalk(harness.Walk):
    """The walk of a program under qemu-user, which takes seconds where a
    program of this machine takes a frame: longer holds and waits."""
    HOLD, SETTLE = 1.5, 3.0

    def tap_until(self, *args, timeout=60.0, **options):
        return super().tap_until(*args, timeout=timeout, **options)

    def tap_to_exit(self, *args, timeout=60.0, **options):
        return super().tap_to_exit(*args, timeout=timeout, **options)


class RootProgram(harness.Program):
    """A program inside the root, by its path there, started in workdir (a
    folder inside the root)."""

    def __init__(self, screen, path, workdir):
        self.screen = screen
        self.name = Path(path).name
        self.log = open(screen.dir / f"{self.name}.log", "w+")
        self.process = subprocess.Popen(["chroot", str(ROOT), "/usr/bin/env", "-C", workdir, path],
                                        env=dict(screen.env, PATH=ROOT_PATH, HOME="/root"),
                                        stdout=self.log, stderr=subprocess.STDOUT)


def play_title_to_exit(path, workdir, assets, name):
    """Starts the 1280x720 window in the root: it shows the title, a click
    leads to the main menu, and Quit then yes end it with exit code 0; every
    file loads. assets: the game's Assets folder, seen from here."""
    prompt = harness.prompt_picture(assets, path)
    play = harness.picture(assets, "MainMenu/playButton.png", 0)
    with (harness.Screen if EMULATED else RootScreen)(1280, 720) as screen:
        game = RootProgram(screen, path, workdir)
        try:
            walk = (EmulatedWalk if EMULATED else harness.Walk)(screen, game, name)
            harness.check(walk.size == (1280, 720), f"the window is 1280x720 (got {walk.size})")
            title = walk.wait_for_title(assets, timeout=300.0 if EMULATED else 20.0)
            harness.expect_picture(title, prompt, PROMPT, "the title shows its prompt",
                                   scale=harness.PROMPT_SCALE, controls=[("main menu's play", play)])
            code = harness.click_to_menu_then_quit(walk, assets, title,
                                                   "a click on the title leads to the main menu")
            harness.check(code == 0, f"Quit, then yes, ends the program with exit code 0 (got {code})")
            log = game.output()
            harness.check("Failed" not in log and "Orvane:" not in log,
                          f"every picture, font and sound loads: {log!r}")
        finally:
            game.stop()


def game_files_left(allowed=()):
    """Files and folders the test added to the root whose names are the
    game's (but the allowed ones), as paths inside the root."""
    left = []
    for path in CHANGES.rglob("*"):
        inside_path = "/" + path.relative_to(CHANGES).as_posix()
        deleted = path.is_char_device() and os.stat(path, follow_symlinks=False).st_rdev == 0
        if GAME_NAMES.search(path.name) and not deleted and inside_path not in allowed:
            left.append(inside_path)
    return sorted(left)
