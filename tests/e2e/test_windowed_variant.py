# SPDX-License-Identifier: MIT
"""The 1280x720 variant opens a 1280x720 window, ignores Escape, held or
pressed far shorter than a frame, and takes a click far shorter than a frame;
the 640x360 variant opens a 640x360 window."""
import time

from harness import BUILD, Walk, check, expect_picture, picture, require, shows
from view_points import PLAY

assets = BUILD / "Assets"


def test_the_1280x720_variant_ignores_escape_and_takes_a_quick_click(start_screen, start_program):
    screen = start_screen(1600, 1000)
    game = start_program(screen, "pelikorn-1280x720")
    time.sleep(3)
    require(game.running(), "the variant is running")
    _, _, width, height = game.window_geometry()
    check((width, height) == (1280, 720), f"window is 1280x720 (got {width}x{height})")
    screen.hold_key("Escape", 0.5)
    screen.tap_key("Escape")
    time.sleep(1)
    require(game.running(), "Escape, held or short, does not close the variant")

    # Press and release in one go, well inside a frame: the title still
    # goes on to the main menu.
    walk = Walk(screen, game, "quick-click")
    title = walk.wait_for_title(assets)
    time.sleep(0.5)
    screen.xdotool("mousemove", *walk.screen_point(640, 300), "click", 1)
    play = picture(assets, "MainMenu/playButton.png", 0)
    shot = walk.wait_for("after-click", shows(play, PLAY), timeout=5)
    expect_picture(shot, play, PLAY, "a click shorter than a frame is taken: the main menu shows",
                   controls=[("on the title", title)])


def test_the_640x360_variant_opens_a_640x360_window(start_screen, start_program):
    screen = start_screen(1280, 720)
    game = start_program(screen, "pelikorn-640x360")
    time.sleep(3)
    _, _, width, height = game.window_geometry()
    check((width, height) == (640, 360), f"the small variant is 640x360 (got {width}x{height})")
