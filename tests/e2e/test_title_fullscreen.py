"""The main program fills the whole screen with the title picture, scaled, and
closes on a held Escape within a second with exit code 0."""
import sys
import time
from pathlib import Path

from PIL import Image

from harness import Program, Screen, check, mean_difference

build = Path(sys.argv[1])
title = Image.open(build / "Assets" / "titlescreen.png").convert("RGB")
logo = Image.open(build / "Assets" / "nameLogo.png")

for width, height in ((1920, 1080), (1280, 720)):
    with Screen(width, height) as screen:
        game = Program(screen, build, "pelikorn")
        try:
            time.sleep(4)
            check(game.running(), f"{width}x{height}: the program is running")
            shot = screen.screenshot(f"title-{width}x{height}")
            shot.save(f"/tmp/orvane-e2e-title-{width}x{height}.png")
            expected = title.resize((width, height), Image.BILINEAR)
            # Compare above the logo, which lies over the title picture.
            logo_top = int((580 - logo.height / 2) * height / 720)
            region = (0, 0, width, logo_top)
            difference = mean_difference(shot.crop(region), expected.crop(region))
            mirrored = expected.transpose(Image.FLIP_LEFT_RIGHT)
            control = mean_difference(shot.crop(region), mirrored.crop(region))
            check(difference < 6 < control, f"{width}x{height}: the title fills the screen "
                  f"(mean difference {difference:.3f}; {control:.1f} against the mirrored title)")
            screen.hold_key("Escape")
            started = time.monotonic()
            code = game.wait_exit(timeout=5)
            check(code == 0, f"{width}x{height}: Escape closes with exit code 0 (got {code})")
            check(time.monotonic() - started < 1.0, f"{width}x{height}: closed within a second")
        finally:
            game.stop()
