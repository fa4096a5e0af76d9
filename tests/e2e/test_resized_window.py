# SPDX-License-Identifier: MIT
"""The 640x360 variant maps window pixels to the view by the window's current
size: the play button is pressed at its half-size place, and again at its
full-size place after the window is resized to 1280x720."""
import time

from harness import (BUILD, MATCH_LIMIT, Walk, check, expect_picture, picture, picture_difference,
                     view_to_pixels)
from view_points import EXIT_YES, MENU, MENU_YES, PLAY, QUIT, QUIT_TO_MENU

assets = BUILD / "Assets"


play_cell = picture(assets, "MainMenu/playButton.png", 0)
menu_cell = picture(assets, "Buttons/menubutton.png", 0)
yes_cell = picture(assets, "GameMenu/yesButton.png", 0)
pause_menu = picture(assets, "GameMenu/pausemenu.png")


# Drawn at half size, thin outlines fall between pixels: allow more there.
def in_main_menu(shot):
    return picture_difference(shot, play_cell, PLAY) < limit_for(shot)


def in_play(shot):
    return picture_difference(shot, menu_cell, MENU) < limit_for(shot)


def shows(image, place):
    return lambda shot: picture_difference(shot, image, place) < limit_for(shot)


def limit_for(shot):
    return MATCH_LIMIT if shot.width >= 1280 else 2 * MATCH_LIMIT


def expect_main_menu(shot, control, label):
    expect_picture(shot, play_cell, PLAY, f"{label}: the main menu's play button is shown",
                   controls=[("on the screen before", control)], limit=limit_for(shot))


def expect_play_field(shot, control, label):
    expect_picture(shot, menu_cell, MENU, f"{label}: play shows (its menu button)",
                   controls=[("on the screen before", control)], limit=limit_for(shot))


def back_to_main_menu(walk, label):
    walk.tap_until(*MENU, label + "-paused", shows(pause_menu, (640, 360)))
    walk.tap_until(*QUIT_TO_MENU, label + "-dialog", shows(yes_cell, MENU_YES))
    return walk.tap_until(*MENU_YES, label, in_main_menu)


def test_the_window_maps_pixels_to_the_view_by_its_current_size(start_screen, start_program):
    started = time.monotonic()
    screen = start_screen(1280, 720)
    game = start_program(screen, "pelikorn-640x360")
    walk = Walk(screen, game, "resized-window")
    check(walk.size == (640, 360), f"the window is 640x360 (got {walk.size})")
    shot = walk.wait_for_title(assets)
    shot = walk.tap_until(640, 300, "main-menu-small", in_main_menu)
    expect_picture(shot, play_cell, PLAY, "640x360: the main menu's play button is shown at half size",
                   controls=[("menu button of play", menu_cell)], limit=limit_for(shot))

    pixel = view_to_pixels(*PLAY, walk.size)
    check(pixel == (314, 245), f"the play button's place in the small window is {pixel}")
    shot, before = walk.tap_until(*PLAY, "play-small", in_play), shot
    expect_play_field(shot, before, "640x360, a press at window pixel (314, 245)")

    shot, before = back_to_main_menu(walk, "main-menu-small-again"), shot
    expect_main_menu(shot, before, "640x360, back from play")

    # Without a window manager nothing keeps the window on the screen: move it.
    wid = screen.xdotool("search", "--sync", "--name", "^Orvane$").split()[0]
    screen.xdotool("windowsize", wid, 1280, 720)
    screen.xdotool("windowmove", wid, 0, 0)
    time.sleep(1.0)
    walk.refresh_geometry()
    check(walk.size == (1280, 720), f"the window was resized to 1280x720 (got {walk.size})")
    shot, before = walk.shot("main-menu-resized"), shot
    expect_picture(shot, play_cell, PLAY, "1280x720: the main menu stretches to the new size",
                   controls=[("menu button of play", menu_cell)])

    pixel = view_to_pixels(*PLAY, walk.size)
    check(pixel == (628, 490), f"the play button's place in the resized window is {pixel}")
    shot, before = walk.tap_until(*PLAY, "play-resized", in_play), shot
    expect_play_field(shot, before, "1280x720, a press at window pixel (628, 490)")

    shot, before = back_to_main_menu(walk, "main-menu-resized-again"), shot
    expect_main_menu(shot, before, "1280x720, back from play")
    walk.tap_until(*QUIT, "exit-dialog", shows(yes_cell, EXIT_YES))
    code = walk.tap_to_exit(*EXIT_YES)
    check(code == 0, f"the exit dialog ends the resized program with exit code 0 (got {code})")
    print(f"walked in {time.monotonic() - started:.0f} s; screenshots in {walk.out}")
