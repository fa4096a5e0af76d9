# SPDX-License-Identifier: MIT
"""The main program on a 1920x1080 screen, walked with taps through every
screen around play: title, main menu, the five tutorial pages, credits, play,
pause, options with a volume change, the quit-to-menu dialog and the exit
dialog, which ends the program with exit code 0. Each step is checked against
the picture the screen should show, with a control that must not match."""
import time

from harness import (BUILD, MATCH_LIMIT, PROMPT_SCALE, Walk, cell_box, check, expect_picture, picture,
                     picture_difference, prompt_picture, region_difference, shows)
from view_points import (BACK, CENTRE, CREDITS, DONE, EXIT_NO, EXIT_YES, INSTRUCTIONS, MENU,
                         MENU_NO, MENU_YES, MUSIC_DOWN, MUSIC_NUMBER, MUSIC_UP, MUTE, NEXT_PAGE,
                         OPTIONS, PLAY, PREVIOUS_PAGE, PROMPT, QUIT, QUIT_TO_MENU,
                         SOUND_DOWN, SOUND_NUMBER, SOUND_UP)

assets = BUILD / "Assets"


main_menu_buttons = [("play", "MainMenu/playButton.png", PLAY),
                     ("instructions", "MainMenu/instructionsButton.png", INSTRUCTIONS),
                     ("credits", "MainMenu/creditsButton.png", CREDITS),
                     ("quit", "MainMenu/quitButton.png", QUIT)]
pages = [picture(assets, f"Tutorials/tuto{k}.png") for k in range(1, 6)]
pause_menu = picture(assets, "GameMenu/pausemenu.png")
options_menu = picture(assets, "OptionsMenu/options menu.png")
dialog = picture(assets, "GameMenu/yesnoMenu.png")
credits_picture = picture(assets, "creditsPlaceholder.png")
yes_cell = picture(assets, "GameMenu/yesButton.png", 0)
no_cell = picture(assets, "GameMenu/noButton.png", 0)


def button_boxes(*items):
    """View boxes of button cells drawn over a picture."""
    return [cell_box(picture(assets, name, 0), place) for name, place in items]


tutorial_buttons = button_boxes(("tutorialButton.png", NEXT_PAGE), ("tutorialButton.png", PREVIOUS_PAGE))
options_covered = button_boxes(("OptionsMenu/Done.png", DONE), ("OptionsMenu/plus.png", MUSIC_UP),
                               ("OptionsMenu/minus.png", MUSIC_DOWN), ("OptionsMenu/plus.png", SOUND_UP),
                               ("OptionsMenu/minus.png", SOUND_DOWN)) + [MUSIC_NUMBER, SOUND_NUMBER]


def dialog_covered(y):
    return button_boxes(("GameMenu/yesButton.png", (580, y)), ("GameMenu/noButton.png", (687, y)))


in_main_menu = shows(picture(assets, "MainMenu/playButton.png", 0), PLAY)
in_play = shows(picture(assets, "Buttons/menubutton.png", 0), MENU)
in_pause_menu = shows(pause_menu, CENTRE)
in_options = shows(options_menu, CENTRE, exclude=options_covered)
in_credits = shows(credits_picture, CENTRE, exclude=button_boxes(("Buttons/exitButton.png", BACK)))


def on_page(page):
    return shows(pages[page - 1], CENTRE, exclude=tutorial_buttons)


def number_changed(before, box):
    return lambda shot: region_difference(shot, before, box) > 1


def dialog_at(y):
    return shows(dialog, (640, y), exclude=dialog_covered(y))


def expect_main_menu(shot, control, label):
    for name, file, place in main_menu_buttons:
        expect_picture(shot, picture(assets, file, 0), place, f"{label}: the {name} button is shown",
                       controls=[("on the screen before", control)])


def expect_tutorial_page(shot, page, control):
    # The neighbouring pages look most alike; each is a rival that must lose.
    rivals = [(f"page {k}", pages[k - 1]) for k in (page - 1, page + 1) if 1 <= k <= 5]
    expect_picture(shot, pages[page - 1], CENTRE, f"tutorial page {page} is shown",
                   controls=rivals + [("on the screen before", control)], exclude=tutorial_buttons)


def expect_play_field(shot, control, label):
    expect_picture(shot, picture(assets, "Buttons/menubutton.png", 0), MENU,
                   f"{label}: the menu button of play is shown", controls=[("on the screen before", control)])
    expect_picture(shot, picture(assets, "Buttons/muteButton1.png", 0), MUTE,
                   f"{label}: the mute button of play is shown", controls=[("on the screen before", control)])


def expect_pause_menu(shot, control, label):
    expect_picture(shot, pause_menu, CENTRE, f"{label}: the pause menu is shown",
                   controls=[("options picture", options_menu), ("on the screen before", control)])


def expect_dialog(shot, y, control, label):
    expect_picture(shot, dialog, (640, y), f"{label}: the yes/no dialog is shown at y {y}",
                   controls=[("on the screen before", control)], exclude=dialog_covered(y))
    expect_picture(shot, yes_cell, (580, y), f"{label}: its yes button", controls=[("no button", no_cell)])
    expect_picture(shot, no_cell, (687, y), f"{label}: its no button", controls=[("yes button", yes_cell)])


def test_a_walk_with_taps_through_every_screen_around_play(start_screen, start_program):
    started = time.monotonic()
    screen = start_screen(1920, 1080)
    game = start_program(screen, "pelikorn")
    walk = Walk(screen, game, "walk-fullscreen", parks_cursor=True)
    check(walk.size == (1920, 1080), f"the window fills the screen (got {walk.size})")

    shot = walk.wait_for_title(assets)
    expect_picture(shot, prompt_picture(assets, "pelikorn"), PROMPT, "title: the tap prompt is shown", scale=PROMPT_SCALE,
                   controls=[("quit button", picture(assets, "MainMenu/quitButton.png", 0)),
                             ("the mouse programs' prompt", prompt_picture(assets, "pelikorn-640x360"))])
    expect_picture(shot, picture(assets, "nameLogo.png"), (640, 580), "title: the logo is shown",
                   controls=[("instructions button", picture(assets, "MainMenu/instructionsButton.png", 0))])

    shot, before = walk.tap_until(640, 300, "main-menu", in_main_menu), shot
    expect_main_menu(shot, before, "after a tap on the title")

    # Tutorial: page 1, next to 2, previous back to 1, then on to 5 and past it.
    shot, before = walk.tap_until(*INSTRUCTIONS, "tutorial-1", on_page(1)), shot
    expect_tutorial_page(shot, 1, before)
    shot, before = walk.tap_until(*NEXT_PAGE, "tutorial-2", on_page(2)), shot
    expect_tutorial_page(shot, 2, before)
    shot, before = walk.tap_until(*PREVIOUS_PAGE, "tutorial-1-again", on_page(1)), shot
    expect_tutorial_page(shot, 1, before)
    for page in range(2, 6):
        shot, before = walk.tap_until(*NEXT_PAGE, f"tutorial-{page}", on_page(page)), shot
        expect_tutorial_page(shot, page, before)
    shot, before = walk.tap_until(*NEXT_PAGE, "menu-after-page-5", in_main_menu), shot
    expect_main_menu(shot, before, "next on page 5")
    # Entering again starts on page 1; previous there leads back to the menu.
    shot, before = walk.tap_until(*INSTRUCTIONS, "tutorial-1-reentered", on_page(1)), shot
    expect_tutorial_page(shot, 1, before)
    shot, before = walk.tap_until(*PREVIOUS_PAGE, "menu-after-previous", in_main_menu), shot
    expect_main_menu(shot, before, "previous on page 1")

    shot, before = walk.tap_until(*CREDITS, "credits", in_credits), shot
    expect_picture(shot, credits_picture, CENTRE, "the credits picture is shown",
                   controls=[("title picture", picture(assets, "titlescreen.png")), ("on the screen before", before)],
                   exclude=button_boxes(("Buttons/exitButton.png", BACK)))
    expect_picture(shot, picture(assets, "Buttons/exitButton.png", 0), BACK, "credits: the back button",
                   controls=[("on the screen before", before)])
    shot, before = walk.tap_until(*BACK, "menu-after-credits", in_main_menu), shot
    expect_main_menu(shot, before, "back from the credits")

    shot, before = walk.tap_until(*PLAY, "play", in_play), shot
    expect_play_field(shot, before, "play")

    shot, before = walk.tap_until(*MENU, "paused", in_pause_menu), shot
    expect_pause_menu(shot, before, "menu button in play")

    shot, before = walk.tap_until(*OPTIONS, "options", in_options), shot
    expect_picture(shot, options_menu, CENTRE, "the options picture is shown",
                   controls=[("pause picture", pause_menu), ("on the screen before", before)],
                   exclude=options_covered)
    shot, before = walk.tap_until(*MUSIC_UP, "options-music-up", number_changed(shot, MUSIC_NUMBER)), shot
    changed = region_difference(shot, before, MUSIC_NUMBER)
    unchanged = region_difference(shot, before, SOUND_NUMBER)
    elsewhere = picture_difference(shot, options_menu, CENTRE, exclude=options_covered)
    check(changed > 1 and unchanged < 0.5 and elsewhere < MATCH_LIMIT,
          f"music up changes the music number only (difference there {changed:.2f}, "
          f"at the sound number {unchanged:.2f}; options picture still {elsewhere:.1f})")
    shot, before = walk.tap_until(*SOUND_DOWN, "options-sound-down", number_changed(shot, SOUND_NUMBER)), shot
    changed = region_difference(shot, before, SOUND_NUMBER)
    unchanged = region_difference(shot, before, MUSIC_NUMBER)
    check(changed > 1 and unchanged < 0.5,
          f"sound down changes the sound number only (difference there {changed:.2f}, "
          f"at the music number {unchanged:.2f})")

    shot, before = walk.tap_until(*DONE, "paused-after-done", in_pause_menu), shot
    expect_pause_menu(shot, before, "done in options")

    shot, before = walk.tap_until(*QUIT_TO_MENU, "quit-to-menu-dialog", dialog_at(375)), shot
    expect_dialog(shot, 375, before, "quit to menu")
    shot, before = walk.tap_until(*MENU_NO, "paused-after-no", in_pause_menu), shot
    expect_pause_menu(shot, before, "no in the quit-to-menu dialog")
    shot, before = walk.tap_until(*QUIT_TO_MENU, "quit-to-menu-dialog-again", dialog_at(375)), shot
    expect_dialog(shot, 375, before, "quit to menu again")
    shot, before = walk.tap_until(*MENU_YES, "menu-after-yes", in_main_menu), shot
    expect_main_menu(shot, before, "yes in the quit-to-menu dialog")

    shot, before = walk.tap_until(*QUIT, "exit-dialog", dialog_at(620)), shot
    expect_dialog(shot, 620, before, "quit in the main menu")
    shot, before = walk.tap_until(*EXIT_NO, "menu-after-exit-no", in_main_menu), shot
    expect_main_menu(shot, before, "no in the exit dialog")
    shot, before = walk.tap_until(*QUIT, "exit-dialog-again", dialog_at(620)), shot
    expect_dialog(shot, 620, before, "quit in the main menu again")
    code = walk.tap_to_exit(*EXIT_YES)
    check(code == 0, f"yes in the exit dialog ends the program with exit code 0 (got {code})")
    print(f"walked in {time.monotonic() - started:.0f} s; screenshots in {walk.out}")
