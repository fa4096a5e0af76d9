# SPDX-License-Identifier: MIT
"""Iconified during play and restored, the main program keeps running, still
answers taps and closes on Escape with exit code 0. Plain Xvfb has no window
manager to iconify a window, so iconifying is what a window manager does to
it: the window is unmapped, loses focus and is mapped and focused again."""
import subprocess
import time

from harness import BUILD, Walk, check, expect_picture, picture, require, shows
from view_points import CENTRE, MENU, PLAY

assets = BUILD / "Assets"


def map_state(screen, wid):
    out = subprocess.run(["xwininfo", "-id", wid], env=screen.env, check=True,
                         capture_output=True, text=True).stdout
    return next(line.split(":")[1].strip() for line in out.splitlines() if "Map State" in line)


def test_an_iconified_game_plays_on_once_restored(start_screen, start_program):
    screen = start_screen(1280, 720)
    game = start_program(screen, "pelikorn")
    walk = Walk(screen, game, "iconify", parks_cursor=True)
    wid = screen.xdotool("search", "--sync", "--name", "^Orvane$").split()[0]
    in_play = shows(picture(assets, "Buttons/menubutton.png", 0), MENU)
    pause_menu = picture(assets, "GameMenu/pausemenu.png")
    walk.wait_for_title(assets)
    walk.tap_until(900, 300, "main-menu", shows(picture(assets, "MainMenu/playButton.png", 0), PLAY))
    require(in_play(walk.tap_until(*PLAY, "play", in_play)), "a tap on play starts play")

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

    before = walk.shot("restored")
    shot = walk.tap_until(*MENU, "paused", shows(pause_menu, CENTRE))
    expect_picture(shot, pause_menu, CENTRE, "after restoring, a tap on the menu button opens the pause menu",
                   controls=[("in play before the tap", before)])
    screen.hold_key("Escape")
    code = game.wait_exit(timeout=5)
    check(code == 0, f"Escape closes with exit code 0 (got {code})")
