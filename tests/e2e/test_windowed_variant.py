"""The 1280x720 variant opens a 1280x720 window and ignores Escape."""
import sys
import time
from pathlib import Path

from harness import Program, Screen, check

build = Path(sys.argv[1])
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
