# SPDX-License-Identifier: MIT
"""The 1280x720 windowed variant walked with the mouse, left and right button:
buttons light up under the resting mouse and look pressed while held after
hovering, a button press clicks audibly, and mute silences the mixed output
until it is pressed again. The walk ends through the exit dialog."""
import shutil
import time

from harness import (BUILD, PROMPT_SCALE, Walk, block_rms, check, expect_picture, picture, prompt_picture,
                     read_wav, region_difference, require, shows)
from view_points import (CENTRE, DONE, EXIT_YES, INSTRUCTIONS, MENU, MENU_YES, MUSIC_DOWN,
                         MUSIC_NUMBER, MUTE, OPTIONS, PLAY, PROMPT, QUIT, QUIT_TO_MENU)

assets = BUILD / "Assets"

NORMAL, LIT, PRESSED = 0, 1, 2  # cells of a button picture
CELL_LIMIT = 4.0

LOUD = 200  # RMS of the music at its starting volume is far above this
SILENT = 10
BLOCK = 0.1  # seconds of capture per measured block


def cells(name):
    return [picture(assets, name, cell) for cell in (NORMAL, LIT, PRESSED)]


def looks(name, place, cell):
    """A test of a screenshot: does the button show this cell?"""
    return shows(picture(assets, name, cell), place, limit=CELL_LIMIT)


def number_changed(before):
    return lambda shot: region_difference(shot, before, MUSIC_NUMBER) > 1


def expect_cell(shot, name, place, cell, what):
    looks = cells(name)
    rivals = [(f"cell {other}", looks[other]) for other in (NORMAL, LIT, PRESSED) if other != cell]
    # The lit cell is only a little lighter: the window is drawn 1:1, so ask
    # for a close match.
    expect_picture(shot, looks[cell], place, what, controls=rivals, limit=CELL_LIMIT)


def test_a_walk_with_the_mouse_and_its_sounds(start_screen, start_program):
    started = time.monotonic()
    screen = start_screen(1600, 1000)
    mix = screen.dir / "mix.wav"
    game = start_program(screen, "pelikorn-1280x720", capture_audio=mix)
    walk = Walk(screen, game, "walk-mouse")
    check(walk.size == (1280, 720), f"the window is 1280x720 (got {walk.size})")
    shot = walk.wait_for_title(assets)
    expect_picture(shot, prompt_picture(assets, "pelikorn-1280x720"), PROMPT, "title: the click prompt is shown",
                   scale=PROMPT_SCALE, controls=[("quit button", picture(assets, "MainMenu/quitButton.png", 0)),
                                                 ("the touch screen's prompt", prompt_picture(assets, "pelikorn"))])

    shot = walk.tap_until(640, 300, "main-menu", looks("MainMenu/playButton.png", PLAY, NORMAL))
    # The mouse rests on the play button: lit; the others stay normal.
    walk.hover(*PLAY)
    shot = walk.wait_for("main-menu-hover-play", looks("MainMenu/playButton.png", PLAY, LIT), timeout=5)
    expect_cell(shot, "MainMenu/playButton.png", PLAY, LIT, "main menu: play is lit under the mouse")
    expect_cell(shot, "MainMenu/instructionsButton.png", INSTRUCTIONS, NORMAL,
                "main menu: instructions, not under the mouse, looks normal")
    walk.hover(640, 250)
    shot = walk.wait_for("main-menu-mouse-off", looks("MainMenu/playButton.png", PLAY, NORMAL), timeout=5)
    expect_cell(shot, "MainMenu/playButton.png", PLAY, NORMAL, "main menu: play looks normal again once the mouse left")

    # The right button presses buttons too.
    menu_button = picture(assets, "Buttons/menubutton.png", 0)
    shot, before = walk.tap_until(*PLAY, "play", shows(menu_button, MENU), button=3), shot
    expect_picture(shot, menu_button, MENU, "the right button on play starts play (the menu button of play shows)",
                   controls=[("on the screen before", before)])

    time.sleep(1.0)
    mute_at = time.monotonic()
    walk.tap_until(*MUTE, "muting", lambda s: looks("Buttons/muteButton2.png", MUTE, NORMAL)(s)
                   or looks("Buttons/muteButton2.png", MUTE, LIT)(s))
    time.sleep(1.5)
    shot = walk.wait_for("muted", looks("Buttons/muteButton2.png", MUTE, LIT), timeout=5)
    expect_picture(shot, picture(assets, "Buttons/muteButton2.png", LIT), MUTE,
                   "muted: the mute button shows its muted picture, lit",
                   controls=[("unmuted picture", picture(assets, "Buttons/muteButton1.png", LIT))],
                   limit=CELL_LIMIT)
    unmute_at = time.monotonic()
    walk.tap_until(*MUTE, "unmuting", lambda s: looks("Buttons/muteButton1.png", MUTE, NORMAL)(s)
                   or looks("Buttons/muteButton1.png", MUTE, LIT)(s), button=3)
    time.sleep(2.0)
    shot = walk.wait_for("unmuted", looks("Buttons/muteButton1.png", MUTE, LIT), timeout=5)
    expect_picture(shot, picture(assets, "Buttons/muteButton1.png", LIT), MUTE,
                   "unmuted (right button): the mute button shows its first picture again",
                   controls=[("muted picture", picture(assets, "Buttons/muteButton2.png", LIT))],
                   limit=CELL_LIMIT)

    options_menu = picture(assets, "OptionsMenu/options menu.png")
    pause_menu = picture(assets, "GameMenu/pausemenu.png")
    options_covered = [(545, 290, 790, 470)]  # its buttons and numbers
    walk.tap_until(*MENU, "paused", shows(pause_menu, CENTRE))
    shot = walk.tap_until(*OPTIONS, "options", shows(options_menu, CENTRE, exclude=options_covered))
    expect_picture(shot, options_menu, CENTRE, "options are shown", exclude=options_covered,
                   controls=[("pause picture", pause_menu)])
    # Music from 50 down to 0 in five presses, left and right alternately.
    for step in range(5):
        after = walk.tap_until(*MUSIC_DOWN, f"music-down-{step + 1}", number_changed(shot),
                               button=1 if step % 2 == 0 else 3)
        changed = region_difference(after, shot, MUSIC_NUMBER)
        check(changed > 1, f"music down {step + 1} changes the number shown (difference {changed:.2f})")
        shot = after

    # With the music at 0 and play frozen, the only sound is a button's click.
    walk.hover(*MUSIC_DOWN)
    shot = walk.wait_for("options-hover-music-down", looks("OptionsMenu/minus.png", MUSIC_DOWN, LIT), timeout=5)
    expect_cell(shot, "OptionsMenu/minus.png", MUSIC_DOWN, LIT, "options: music down is lit under the mouse")
    # Leave the click of the fifth press well behind the one measured.
    time.sleep(2.0)
    click_at = time.monotonic()
    walk.press(*MUSIC_DOWN)
    shot = walk.wait_for("options-hold-music-down", looks("OptionsMenu/minus.png", MUSIC_DOWN, PRESSED),
                         timeout=5, interval=0.1)
    expect_cell(shot, "OptionsMenu/minus.png", MUSIC_DOWN, PRESSED,
                "options: music down looks pressed while held after hovering")
    walk.release()
    shot = walk.wait_for("options-released", looks("OptionsMenu/minus.png", MUSIC_DOWN, LIT), timeout=5)
    expect_cell(shot, "OptionsMenu/minus.png", MUSIC_DOWN, LIT, "options: lit again once let go")
    time.sleep(1.0)

    walk.tap_until(*DONE, "paused-again", shows(pause_menu, CENTRE))
    walk.tap_until(*QUIT_TO_MENU, "quit-to-menu-dialog", looks("GameMenu/yesButton.png", MENU_YES, NORMAL))
    walk.tap_until(*MENU_YES, "main-menu-again", looks("MainMenu/playButton.png", PLAY, NORMAL))
    walk.tap_until(*QUIT, "exit-dialog", looks("GameMenu/yesButton.png", EXIT_YES, NORMAL))
    walk.hover(*EXIT_YES)
    shot = walk.wait_for("exit-dialog-hover-yes", looks("GameMenu/yesButton.png", EXIT_YES, LIT), timeout=5)
    expect_cell(shot, "GameMenu/yesButton.png", EXIT_YES, LIT, "the exit dialog's yes is lit under the mouse")
    code = walk.tap_to_exit(*EXIT_YES)
    ended_at = time.monotonic()
    require(code == 0, f"yes in the exit dialog ends the program with exit code 0 (got {code})")

    # The capture ends when the program closes: read its times back from there.
    shutil.copy(mix, walk.out / "mix.wav")
    rate, samples = read_wav(mix)
    length = len(samples) / rate
    require(length > ended_at - mute_at, f"the capture covers the walk ({length:.1f} s)")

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

    # With the music at 0 and play frozen, the click is the only sound. The
    # wall clock only says roughly where it is, and the click of the fifth
    # press lies a couple of seconds earlier: take the sound that starts
    # nearest the press, not the first one heard near it.
    estimate = block_at(click_at)
    around = range(max(1, estimate - 20), min(len(blocks), estimate + 20))
    starts = [k for k in around if blocks[k] >= SILENT and blocks[k - 1] < SILENT]
    burst = min(starts, key=lambda k: abs(k - estimate), default=None)
    require(burst is not None, "pressing music down after hovering makes a sound")
    quiet = level(burst - 10, burst)
    end = burst
    while end < len(blocks) and blocks[end] >= SILENT:
        end += 1
    click = max(blocks[burst:end])
    check(quiet < SILENT, f"options with music at 0: silence in the second before the click (RMS {quiet:.1f})")
    check(click > 5 * SILENT and (end - burst) * BLOCK <= 0.5,
          f"the click is short and clear (peak RMS {click:.0f} over {(end - burst) * BLOCK:.1f} s)")
    print(f"walked in {time.monotonic() - started:.0f} s; screenshots in {walk.out}")
