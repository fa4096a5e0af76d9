"""The 1280x720 windowed variant walked with the mouse, left and right button:
buttons light up under the resting mouse and look pressed while held after
hovering, a button press clicks audibly, and mute silences the mixed output
until it is pressed again. The walk ends through the exit dialog."""
import shutil
import sys
import time
from pathlib import Path

from harness import (MATCH_LIMIT, Program, Screen, Walk, check, expect_picture, picture,
                     picture_difference, read_wav, region_difference, block_rms)

build = Path(sys.argv[1])
assets = build / "Assets"

PLAY, INSTRUCTIONS, QUIT = (628, 490), (650, 550), (626, 670)
MENU, MUTE = (1200, 75), (1070, 75)
OPTIONS, QUIT_TO_MENU = (628, 391), (628, 421)
MENU_YES, EXIT_YES = (580, 375), (580, 620)
DONE, MUSIC_DOWN = (620, 440), (667, 323)
CENTRE, PROMPT = (640, 360), (640, 690)
MUSIC_NUMBER = (684, 306, 731, 340)
NORMAL, LIT, PRESSED = 0, 1, 2  # cells of a button picture
CELL_LIMIT = 4.0

LOUD = 200  # RMS of the music at its starting volume is far above this
SILENT = 10
BLOCK = 0.1  # seconds of capture per measured block


def cells(name):
    return [picture(assets, name, cell) for cell in (NORMAL, LIT, PRESSED)]


def expect_cell(shot, name, place, cell, what):
    looks = cells(name)
    rivals = [(f"cell {other}", looks[other]) for other in (NORMAL, LIT, PRESSED) if other != cell]
    # The lit cell is only a little lighter: the window is drawn 1:1, so ask
    # for a close match.
    expect_picture(shot, looks[cell], place, what, controls=rivals, limit=CELL_LIMIT)


started = time.monotonic()
with Screen(1600, 1000) as screen:
    mix = screen.dir / "mix.wav"
    game = Program(screen, build, "pelikorn-1280x720", capture_audio=mix)
    try:
        walk = Walk(screen, game, "walk-mouse")
        check(walk.size == (1280, 720), f"the window is 1280x720 (got {walk.size})")
        prompt = picture(assets, "Buttons/taptoProceedButton.png")
        shot = walk.wait_for("title", lambda s: picture_difference(s, prompt, PROMPT, 0.8) < MATCH_LIMIT)
        expect_picture(shot, prompt, PROMPT, "title: the tap prompt is shown", scale=0.8,
                       controls=[("quit button", picture(assets, "MainMenu/quitButton.png", 0))])

        walk.tap(640, 300)
        # The mouse rests on the play button: lit; the others stay normal.
        walk.hover(*PLAY)
        time.sleep(0.4)
        shot = walk.shot("main-menu-hover-play")
        expect_cell(shot, "MainMenu/playButton.png", PLAY, LIT, "main menu: play is lit under the mouse")
        expect_cell(shot, "MainMenu/instructionsButton.png", INSTRUCTIONS, NORMAL,
                    "main menu: instructions, not under the mouse, looks normal")
        walk.hover(640, 250)
        time.sleep(0.4)
        shot = walk.shot("main-menu-mouse-off")
        expect_cell(shot, "MainMenu/playButton.png", PLAY, NORMAL, "main menu: play looks normal again once the mouse left")

        # The right button presses buttons too.
        walk.tap(*PLAY, button=3)
        shot, before = walk.shot("play"), shot
        expect_picture(shot, picture(assets, "buttons/menubutton.png", 0), MENU,
                       "the right button on play starts play (the menu button of play shows)",
                       controls=[("on the screen before", before)])

        time.sleep(1.0)
        mute_at = time.monotonic()
        walk.tap(*MUTE)
        time.sleep(2.0)
        shot = walk.shot("muted")
        expect_picture(shot, picture(assets, "buttons/muteButton2.png", LIT), MUTE,
                       "muted: the mute button shows its muted picture, lit",
                       controls=[("unmuted picture", picture(assets, "buttons/muteButton1.png", LIT))],
                       limit=CELL_LIMIT)
        unmute_at = time.monotonic()
        walk.tap(*MUTE, button=3)
        time.sleep(2.5)
        shot = walk.shot("unmuted")
        expect_picture(shot, picture(assets, "buttons/muteButton1.png", LIT), MUTE,
                       "unmuted (right button): the mute button shows its first picture again",
                       controls=[("muted picture", picture(assets, "buttons/muteButton2.png", LIT))],
                       limit=CELL_LIMIT)

        walk.tap(*MENU)
        walk.tap(*OPTIONS)
        shot = walk.shot("options")
        expect_picture(shot, picture(assets, "OptionsMenu/options menu.png"), CENTRE,
                       "options are shown", exclude=[(545, 290, 790, 470)],
                       controls=[("pause picture", picture(assets, "GameMenu/pausemenu.png"))])
        # Music from 50 down to 0 in five presses, left and right alternately.
        for step in range(5):
            walk.tap(*MUSIC_DOWN, button=1 if step % 2 == 0 else 3)
            after = walk.shot(f"music-down-{step + 1}")
            changed = region_difference(after, shot, MUSIC_NUMBER)
            check(changed > 1, f"music down {step + 1} changes the number shown (difference {changed:.2f})")
            shot = after

        # With the music at 0 and play frozen, the only sound is a button's click.
        walk.hover(*MUSIC_DOWN)
        time.sleep(1.5)
        shot = walk.shot("options-hover-music-down")
        expect_cell(shot, "OptionsMenu/minus.png", MUSIC_DOWN, LIT, "options: music down is lit under the mouse")
        click_at = time.monotonic()
        walk.press(*MUSIC_DOWN)
        time.sleep(0.3)
        shot = walk.shot("options-hold-music-down")
        expect_cell(shot, "OptionsMenu/minus.png", MUSIC_DOWN, PRESSED,
                    "options: music down looks pressed while held after hovering")
        walk.release()
        time.sleep(0.4)
        shot = walk.shot("options-released")
        expect_cell(shot, "OptionsMenu/minus.png", MUSIC_DOWN, LIT, "options: lit again once let go")
        time.sleep(0.6)

        walk.tap(*DONE)
        walk.tap(*QUIT_TO_MENU)
        walk.tap(*MENU_YES)
        walk.tap(*QUIT)
        walk.hover(*EXIT_YES)
        time.sleep(0.4)
        shot = walk.shot("exit-dialog")
        expect_cell(shot, "GameMenu/yesButton.png", EXIT_YES, LIT, "the exit dialog's yes is lit under the mouse")
        walk.tap(*EXIT_YES)
        code = game.wait_exit(timeout=10)
        ended_at = time.monotonic()
        check(code == 0, f"yes in the exit dialog ends the program with exit code 0 (got {code})")

        # The capture ends when the program closes: read its times back from there.
        shutil.copy(mix, walk.out / "mix.wav")
        rate, samples = read_wav(mix)
        length = len(samples) / rate
        check(length > ended_at - mute_at, f"the capture covers the walk ({length:.1f} s)")

        # Under load the capture can drop a little time, so the wall clock only
        # says roughly where to look; the sounds' own edges say the rest.
        blocks = block_rms(rate, samples, BLOCK)

        def block_at(at):
            return min(len(blocks) - 1, max(0, int((length - (ended_at - at)) / BLOCK)))

        def level(first, last):
            part = blocks[max(0, first):max(0, last)]
            return (sum(v * v for v in part) / len(part)) ** 0.5 if part else 0.0

        middle = block_at((mute_at + unmute_at) / 2)
        check(blocks[middle] < SILENT, f"while muted the output is silent (RMS {blocks[middle]:.1f} "
              f"at {middle * BLOCK:.1f} s of the capture)")
        first, last = middle, middle
        while first > 0 and blocks[first - 1] < SILENT:
            first -= 1
        while last + 1 < len(blocks) and blocks[last + 1] < SILENT:
            last += 1
        muted_for = (last + 1 - first) * BLOCK
        check(1.5 < muted_for < unmute_at - mute_at + 1.5,
              f"the silence lasts about as long as the mute ({muted_for:.1f} s of {unmute_at - mute_at:.1f} s)")
        before, after = level(first - 10, first), level(last + 1, last + 11)
        check(before > LOUD, f"music is heard in the second before mute (RMS {before:.0f})")
        check(after > LOUD, f"music is heard again in the second after unmute (RMS {after:.0f})")

        # With the music at 0 and play frozen, the click is the only sound.
        around = range(max(0, block_at(click_at) - 20), min(len(blocks), block_at(click_at) + 20))
        burst = next((k for k in around if blocks[k] >= SILENT), None)
        check(burst is not None, "pressing music down after hovering makes a sound")
        quiet = level(burst - 10, burst)
        end = burst
        while end < len(blocks) and blocks[end] >= SILENT:
            end += 1
        click = max(blocks[burst:end])
        check(quiet < SILENT, f"options with music at 0: silence in the second before the click (RMS {quiet:.1f})")
        check(click > 5 * SILENT and (end - burst) * BLOCK <= 0.5,
              f"the click is short and clear (peak RMS {click:.0f} over {(end - burst) * BLOCK:.1f} s)")
        print(f"walked in {time.monotonic() - started:.0f} s; screenshots in {walk.out}")
    finally:
        game.stop()
