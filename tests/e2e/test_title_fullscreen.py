# SPDX-License-Identifier: MIT
"""The main program fills the whole screen with the title picture, scaled;
Escape typed into another program's window leaves it running, and an Escape
press in its own, far shorter than a frame, closes it within a second with
exit code 0."""
import time

import pytest

from harness import BUILD, check, check_title_fills_screen, require


@pytest.mark.parametrize("width, height", [(1920, 1080), (1280, 720)])
def test_the_title_fills_the_screen_and_only_its_own_escape_closes(start_screen, start_program, width, height):
    screen = start_screen(width, height)
    game = start_program(screen, "pelikorn")
    time.sleep(4)
    require(game.running(), f"{width}x{height}: the program is running")
    shot = screen.screenshot(f"title-{width}x{height}")
    shot.save(f"/tmp/orvane-e2e-title-{width}x{height}.png")
    check_title_fills_screen(shot, BUILD / "Assets", f"{width}x{height}: the title")

    ours = screen.xdotool("search", "--sync", "--name", "^Orvane$").split()[0]
    screen.hold_key_in_another_program("Escape")
    require(game.running(), f"{width}x{height}: Escape held in another program's window leaves it running")
    screen.xdotool("windowfocus", "--sync", ours)
    screen.tap_key("Escape")
    started = time.monotonic()
    code = game.wait_exit(timeout=5)
    check(code == 0, f"{width}x{height}: a short Escape press closes with exit code 0 (got {code})")
    check(time.monotonic() - started < 1.0, f"{width}x{height}: closed within a second")
