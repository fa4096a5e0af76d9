# SPDX-License-Identifier: MIT
"""Iconified during play and restored, the main program keeps running, still
answers taps and closes on Escape with exit code 0. Plain Xvfb has no window
manager to iconify a window, so iconifying is what a window manager does to
it: the window is unmapped, loses focus and is mapped and focused again."""
import subprocess
import time

from harness import check, finger_tap, mean_difference, require
from view_points import MENU, PLAY


def tap_until_changed(screen, x, y, box, name):
    """Taps until the region changes: the program may still be loading."""
    for attempt in range(10):
        before = screen.screenshot(f"{name}-before").crop(box)
        finger_tap(screen, x, y)
        if mean_difference(before, screen.screenshot(f"{name}-after").crop(box)) > 5:
            return True
        time.sleep(1)
    return False


def map_state(screen, wid):
    out = subprocess.run(["xwininfo", "-id", wid], env=screen.env, check=True,
                         capture_output=True, text=True).stdout
    return next(line.split(":")[1].strip() for line in out.splitlines() if "Map State" in line)


def test_an_iconified_game_plays_on_once_restored(start_screen, start_program):
    screen = start_screen(1280, 720)
    game = start_program(screen, "pelikorn")
    time.sleep(4)
    wid = screen.xdotool("search", "--sync", "--name", "^Orvane$").split()[0]
    buttons = (480, 460, 800, 700)
    require(tap_until_changed(screen, 900, 300, buttons, "title"), "a tap on the title opens the menu")
    require(tap_until_changed(screen, *PLAY, buttons, "menu"), "a tap on play starts play")
    time.sleep(1)
    require(game.running(), "the program is playing")

    for round_ in range(2):
        screen.xdotool("windowunmap", "--sync", wid)
        check(map_state(screen, wid) == "IsUnMapped", f"round {round_}: the window is iconified")
        time.sleep(2)
        require(game.running(), f"round {round_}: iconified, the program keeps running")
        screen.xdotool("windowmap", "--sync", wid)
        screen.xdotool("windowfocus", "--sync", wid)
        time.sleep(1)
        check(map_state(screen, wid) == "IsViewable", f"round {round_}: the window is restored")
        require(game.running(), f"round {round_}: restored, the program keeps running")

    # Where the pause menu opens; play alone moves little there.
    box = (440, 250, 840, 470)
    first = screen.screenshot("play-1").crop(box)
    time.sleep(0.5)
    second = screen.screenshot("play-2").crop(box)
    finger_tap(screen, *MENU)
    paused = screen.screenshot("paused").crop(box)
    motion = mean_difference(first, second)
    change = mean_difference(second, paused)
    check(change > motion + 5, f"after restoring, a tap on the menu button opens the pause menu "
          f"(difference {change:.1f}, play alone {motion:.1f})")
    screen.hold_key("Escape")
    code = game.wait_exit(timeout=5)
    check(code == 0, f"Escape closes with exit code 0 (got {code})")
