# SPDX-License-Identifier: MIT
"""The 1280x720 variant opens a 1280x720 window, ignores Escape, and takes a
click far shorter than a frame."""
import sys
import time
from pathlib import Path

from harness import MATCH_LIMIT, Program, Screen, Walk, check, expect_picture, picture, picture_difference, shows
from view_points import PLAY, PROMPT

build = Path(sys.argv[1])
assets = build / "Assets"

with Screen(1600, 1000) as screen:
    game = Program(screen, build, "pelikorn-1280x720")
    try:
        time.sleep(3)
        check(game.running(), "the variant is running")
        _, _, width, height = game.window_geometry()
        check((width, height) == (1280, 720), f"window is 1280x720 (got {width}x{height})")
        screen.hold_key("Escape", 0.5)
        time.sleep(1)
        check(game.running(), "Escape does not close the variant")

        # Press and release in one go, well inside a frame: the title still
        # goes on to the main menu.
        walk = Walk(screen, game, "quick-click")
        prompt = picture(assets, "Buttons/taptoProceedButton.png")
        title = walk.wait_for("title", lambda s: picture_difference(s, prompt, PROMPT, 0.8) < MATCH_LIMIT)
        time.sleep(0.5)
        screen.xdotool("mousemove", *walk.screen_point(640, 300), "click", 1)
        play = picture(assets, "MainMenu/playButton.png", 0)
        shot = walk.wait_for("after-click", shows(play, PLAY), timeout=5)
        expect_picture(shot, play, PLAY, "a click shorter than a frame is taken: the main menu shows",
                       controls=[("on the title", title)])
    finally:
        game.stop()

with Screen(1280, 720) as screen:
    game = Program(screen, build, "pelikorn-640x360")
    try:
        time.sleep(3)
        _, _, width, height = game.window_geometry()
        check((width, height) == (640, 360), f"the small variant is 640x360 (got {width}x{height})")
    finally:
        game.stop()
