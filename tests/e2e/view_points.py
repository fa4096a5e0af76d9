# SPDX-License-Identifier: MIT
"""Where the buttons and texts the tests press and read are, in the 1280x720
view: one table for every end-to-end test, the Windows ones included."""

# Main menu and title.
PLAY, INSTRUCTIONS, CREDITS, QUIT = (628, 490), (650, 550), (625, 605), (626, 670)
CENTRE, PROMPT = (640, 360), (640, 690)
# In play.
MENU, MUTE = (1200, 75), (1070, 75)
# Pause menu rows.
RESUME, OPTIONS, QUIT_TO_MENU = (628, 331), (628, 391), (628, 421)
# The two yes/no dialogs.
MENU_YES, MENU_NO = (580, 375), (687, 375)
EXIT_YES, EXIT_NO = (580, 620), (687, 620)
# Options.
DONE, MUSIC_UP, MUSIC_DOWN = (620, 440), (748, 323), (667, 323)
SOUND_UP, SOUND_DOWN = (748, 378), (667, 378)
MUSIC_NUMBER = (684, 306, 731, 340)  # the value between music down and up
SOUND_NUMBER = (684, 361, 731, 395)
# How to play and credits.
BACK, NEXT_PAGE, PREVIOUS_PAGE = (100, 600), (1225, 665), (50, 665)
