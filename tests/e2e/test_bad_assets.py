# SPDX-License-Identifier: MIT
"""With no Assets folder, or one full of corrupt files, the program starts,
keeps running and still closes on Escape."""
import shutil
import time

import pytest

from harness import BUILD, check, require

real_assets = BUILD / "Assets"


def corrupt_copy(target):
    """The same file names as the real folder, each holding junk."""
    for source in real_assets.rglob("*"):
        if source.is_symlink() or not source.is_file():
            continue
        path = target / source.relative_to(real_assets)
        path.parent.mkdir(parents=True, exist_ok=True)
        header = source.read_bytes()[:16]
        path.write_bytes(header + b"\x00garbage" * 64)
    if (target / "Buttons").exists():
        (target / "buttons").symlink_to("Buttons")


@pytest.mark.parametrize("case", ["empty", "corrupt"])
def test_the_program_plays_on_without_its_files(start_screen, start_program, tmp_path, case):
    work = tmp_path / f"orvane-{case}"
    work.mkdir()
    if case == "corrupt":
        corrupt_copy(work / "Assets")
    else:
        # A copy of the program, so that no Assets lies beside it either.
        shutil.copy2(BUILD / "pelikorn", work / "pelikorn")
    screen = start_screen(1280, 720)
    game = start_program(screen, "pelikorn", build_dir=work if case == "empty" else BUILD, workdir=work)
    time.sleep(4)
    require(game.running(), f"{case} Assets: the program is still running")
    screen.xdotool("mousemove", 640, 400, "mousedown", 1)
    time.sleep(0.3)
    screen.xdotool("mousemove", 500, 300, "mouseup", 1)
    time.sleep(0.5)
    require(game.running(), f"{case} Assets: a tap does not crash it")
    screen.hold_key("Escape")
    code = game.wait_exit(timeout=5)
    check(code == 0, f"{case} Assets: Escape closes with exit code 0 (got {code})")
    check("Failed to load" in game.output() or "Failed to open" in game.output(),
          f"{case} Assets: SFML reports the failed loads on stderr")
