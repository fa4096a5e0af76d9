# SPDX-License-Identifier: MIT
"""With no audio device at all the game still starts, plays and quits cleanly.
It says once that it runs without sound and stays quiet on stderr afterwards
(before, the music stream reported two failing OpenAL calls on every pass,
tens of megabytes a minute)."""
import ctypes
import time

from harness import NO_SOUND_NOTICE, check, require
from view_points import PLAY

MAX_LOG_BYTES = 8 * 1024
VIEW = (1280, 720)


def send_window_close(display, window):
    """Asks the window to close the way a window manager's close button does
    (a WM_DELETE_WINDOW message), so the game sees a Closed event. There is no
    window manager on the test screen, and xdotool's windowclose destroys the
    window instead."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError(f"cannot open display {display}")
    try:
        event = XEvent()
        event.xclient.type = 33         # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", False)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", False)
        if not x11.XSendEvent(connection, window, False, 0, ctypes.byref(event)):
            raise RuntimeError("XSendEvent failed")
        x11.XFlush(connection)
    finally:
        x11.XCloseDisplay(connection)


def test_without_an_audio_device_the_game_plays_and_quits_quietly(start_screen, start_program):
    screen = start_screen(1600, 1000)
    game = start_program(screen, "pelikorn-1280x720", env={"ALSOFT_DRIVERS": "nosuchdriver"})
    x0, y0, width, height = game.window_geometry()
    time.sleep(3)
    require(game.running(), "starts without an audio device")

    def click(x, y, hold=0.15):
        screen.xdotool("mousemove", x0 + x * width // VIEW[0], y0 + y * height // VIEW[1])
        screen.xdotool("mousedown", 1)
        time.sleep(hold)
        screen.xdotool("mouseup", 1)
        time.sleep(0.5)

    click(640, 360)                 # the title goes to the main menu
    time.sleep(1)
    click(*PLAY)             # a button click plays its sound
    time.sleep(2)
    # In play: pull the head back and let go, a few times; each pull and
    # release plays effects.
    for x in (500, 700, 900, 600, 800):
        screen.xdotool("mousemove", x0 + x * width // VIEW[0], y0 + 300 * height // VIEW[1])
        screen.xdotool("mousedown", 1)
        screen.xdotool("mousemove", x0 + (x - 150) * width // VIEW[0],
                       y0 + 500 * height // VIEW[1])
        time.sleep(0.6)
        screen.xdotool("mouseup", 1)
        time.sleep(1.5)
    time.sleep(8)
    if check(game.running(), "still running after about 25 s of play"):
        window = int(screen.xdotool("search", "--name", "^Orvane$").split()[0])
        send_window_close(screen.display, window)
        code = game.wait_exit(timeout=10)
        check(code == 0, f"closing the window quits with exit code 0 (got {code})")

    log = game.output()
    size = len(log.encode())
    check(size < MAX_LOG_BYTES, f"the output stays small ({size} bytes)")
    check(log.count(NO_SOUND_NOTICE) == 1,
          f"says once that it runs without sound ({log.count(NO_SOUND_NOTICE)} times)")
    check("OpenAL" not in log, "no failing OpenAL call is reported")
