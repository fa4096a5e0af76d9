# SPDX-License-Identifier: MIT
"""The music plays from the loading screen on: the mixed output that OpenAL
writes to a file is not silent."""
import time

from harness import check, require, wav_rms


def test_music_plays_from_the_loading_screen_on(start_screen, start_program):
    screen = start_screen(1280, 720)
    mix = screen.dir / "mix.wav"
    game = start_program(screen, "pelikorn", capture_audio=mix)
    time.sleep(5)
    require(game.running(), "the program is running")
    screen.hold_key("Escape")
    code = game.wait_exit(timeout=5)
    require(code == 0, f"closes cleanly (got {code}), so the capture's header is complete")
    rms = wav_rms(mix, start_seconds=1.0)
    check(rms > 200, f"the mixed output is not silent (RMS {rms:.0f} of 32767)")
