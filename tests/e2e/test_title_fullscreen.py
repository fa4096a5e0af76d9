# SPDX-License-Identifier: MIT
"""The main program fills the whole screen with the title picture, scaled, and
closes on a held Escape within a second with exit code 0."""
import sys
import time
from pathlib import Path

from harness import Program, Screen, check, check_title_fills_screen

build = Path(sys.argv[1])

for width, height in ((1920, 1080), (1280, 720)):
    with Screen(width, height) as screen:
        game = Program(screen, build, "pelikorn")
        try:
            time.sleep(4)
            check(game.running(), f"{width}x{height}: the program is running")
            shot = screen.screenshot(f"title-{width}x{height}")
            shot.save(f"/tmp/orvane-e2e-title-{width}x{height}.png")
            check_title_fills_screen(shot, build / "Assets", f"{width}x{height}: the title")
            screen.hold_key("Escape")
            started = time.monotonic()
            code = game.wait_exit(timeout=5)
            check(code == 0, f"{width}x{height}: Escape closes with exit code 0 (got {code})")
            check(time.monotonic() - started < 1.0, f"{width}x{height}: closed within a second")
        finally:
            game.stop()
