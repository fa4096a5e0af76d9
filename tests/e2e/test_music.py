# SPDX-License-Identifier: MIT
"""The music plays from the loading screen on: the mixed output that OpenAL
writes to a file is not silent."""
import sys
import time
from pathlib import Path

from harness import Program, Screen, check, wav_rms

build = Path(sys.argv[1])
with Screen(1280, 720) as screen:
    mix = screen.dir / "mix.wav"
    game = Program(screen, build, "pelikorn", capture_audio=mix)
    try:
        time.sleep(5)
        check(game.running(), "the program is running")
        screen.hold_key("Escape")
        code = game.wait_exit(timeout=5)
        check(code == 0, f"closes cleanly (got {code}), so the capture's header is complete")
        rms = wav_rms(mix, start_seconds=1.0)
        check(rms > 200, f"the mixed output is not silent (RMS {rms:.0f} of 32767)")
    finally:
        game.stop()
