# SPDX-License-Identifier: MIT
"""Runs the real programs on a virtual X screen of their own, drives them with
xdotool, takes screenshots and captures the mixed audio; and what pytest
needs for it: checks that report every failure of a test, and fixtures that
start screens and programs and stop them after the test, however it ends."""
import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import pytest
from PIL import Image, ImageChops, ImageStat

from view_points import EXIT_YES, PLAY, PROMPT, QUIT

PROGRAMS = ("pelikorn", "pelikorn-640x360", "pelikorn-1280x720", "pelikorn-1280x720-fullscreen")
# The one line a program prints when it finds no audio device.
NO_SOUND_NOTICE = "runs without sound"
# The build folder under test: the programs and their Assets (pytest's --build,
# set by conftest.py before the test files are read).
BUILD = None


class Screen:
    """An Xvfb server of the given size; a fresh one per use."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.dir = Path(tempfile.mkdtemp(prefix="orvane-e2e-"))
        fd_file = self.dir / "display"
        with open(fd_file, "w") as out:
            fd = out.fileno()
            self.server = subprocess.Popen(self.server_command(fd), pass_fds=(fd,),
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            text = fd_file.read_text().strip()
            if text:
                break
            time.sleep(0.05)
        else:
            raise RuntimeError("Xvfb did not start")
        self.display = f":{text}"
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("ALSOFT_CONF", None)
        self.env["ALSOFT_DRIVERS"] = "null"
        # The programs draw as fast as they can. On one thread of Mesa's
        # software renderer a program takes one core and leaves the other to
        # xdotool, the screenshots and the builds beside the tests: the walks
        # run faster so, on half the CPU time.
        self.env["LP_NUM_THREADS"] = "1"

    def server_command(self, fd):
        """The X server's command line; it writes its display number to fd."""
        return ["Xvfb", "-displayfd", str(fd), "-screen", "0", f"{self.width}x{self.height}x24",
                "-nolisten", "tcp", "-noreset"]

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def screenshot(self, name):
        path = self.dir / f"{name}.png"
        subprocess.run(["/usr/bin/import", "-window", "root", str(path)], env=self.env,
                       check=True, capture_output=True)
        return Image.open(path).convert("RGB")

    def grab(self, box=None):
        """A part of the screen (left, top, right, bottom), or all of it; faster
        than `screenshot`, and not saved."""
        from PIL import ImageGrab
        return ImageGrab.grab(bbox=box, xdisplay=self.display).convert("RGB")

    def hold_key(self, key, seconds=0.3):
        # A bare "key" press lasts a few milliseconds; a polled key can miss it.
        self.xdotool("keydown", key)
        time.sleep(seconds)
        self.xdotool("keyup", key)

    def tap_key(self, key):
        """A press far shorter than a frame: down and up again in one call."""
        self.xdotool("keydown", "--delay", 0, key, "keyup", "--delay", 0, key)

    def hold_key_in_another_program(self, key, seconds=0.5):
        """Holds the key while another program's window has the focus; a polled
        key is the whole desktop's, so the game sees it held too."""
        other = subprocess.Popen(["xmessage", "-title", "another program", "another program"], env=self.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = self.xdotool("search", "--sync", "--name", "^another program$").split()[0]
            self.xdotool("windowfocus", "--sync", window)
            self.hold_key(key, seconds)
            time.sleep(0.3)
        finally:
            other.kill()
            other.wait()

    def close(self):
        self.server.terminate()
        self.server.wait(timeout=10)
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Program:
    """One of the game's programs, started in a working folder that holds Assets."""

    def __init__(self, screen, build_dir, name, workdir=None, capture_audio=None, env=None):
        self.screen = screen
        self.name = name
        env = dict(screen.env, **(env or {}))
        if capture_audio:
            conf = screen.dir / "alsoft.conf"
            conf.write_text("[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\n"
                            f"[wave]\nfile = {capture_audio}\n")
            env["ALSOFT_CONF"] = str(conf)
            env.pop("ALSOFT_DRIVERS", None)
        self.log = open(screen.dir / f"{name}.log", "w+")
        self.process = subprocess.Popen([str(Path(build_dir).resolve() / name)],
                                        cwd=workdir or build_dir, env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def window_geometry(self):
        wid = self.screen.xdotool("search", "--sync", "--name", "^Orvane$").split()[0]
        out = self.screen.xdotool("getwindowgeometry", "--shell", wid)
        values = dict(line.split("=") for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def stop(self):
        if self.running():
            self.process.kill()
            self.process.wait(timeout=10)
        self.log.close()


def mean_difference(a, b):
    """Mean absolute difference per channel, 0..255."""
    diff = ImageChops.difference(a.convert("RGB"), b.convert("RGB"))
    return sum(ImageStat.Stat(diff).mean) / 3


def wav_rms(path, start_seconds=0.0):
    """RMS of a 16-bit WAV's samples from the given time on."""
    rate, samples = read_wav(path)
    samples = samples[int(start_seconds * rate):]
    if not samples:
        return 0.0
    return (sum(s * s for s in samples) / len(samples)) ** 0.5


def finger_tap(screen, x, y):
    """A tap at screen pixel (x, y): the pointer rests on the spot for a moment
    before the press, as a finger does; the game parks the cursor between presses."""
    screen.xdotool("mousemove", x, y)
    time.sleep(0.2)
    screen.xdotool("mousedown", 1)
    time.sleep(0.3)
    screen.xdotool("mouseup", 1)
    time.sleep(0.8)


# --- Checks and fixtures -------------------------------------------------------

# A failed check is printed and the test goes on, so that one run shows every
# check that fails; the test then fails with the list of them. `require`
# stops the test where nothing after it could be judged.
_failed_checks = []


def check(condition, message):
    print("ok:" if condition else "FAIL:", message)
    if not condition:
        _failed_checks.append(message)
    return bool(condition)


def finish_script():
    """Ends a test run as a plain script rather than under pytest (the Linux
    release's tests in their roots): it fails if any check failed."""
    if _failed_checks:
        print(f"{len(_failed_checks)} failed check(s)")
        raise SystemExit(1)


def require(condition, message):
    if not check(condition, message):
        pytest.fail("stopped: what follows depends on this check", pytrace=False)


@pytest.hookimpl(tryfirst=True)
def pytest_runtest_setup(item):
    _failed_checks.clear()


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    """Fails the test with every failed check, after the error that stopped it if any."""
    report = (yield).get_result()
    if not _failed_checks or (call.when == "setup" and report.passed):
        return
    listing = "\n".join([f"{len(_failed_checks)} failed check(s):"] + [f"  {m}" for m in _failed_checks])
    _failed_checks.clear()
    report.longrepr = f"{report.longrepr}\n\n{listing}" if report.failed else listing
    report.outcome = "failed"


@pytest.fixture
def start_screen():
    """start_screen(width, height): a fresh Xvfb screen; all are closed after the test."""
    screens = []

    def start(width, height):
        screens.append(Screen(width, height))
        return screens[-1]
    yield start
    for screen in reversed(screens):
        screen.close()


@pytest.fixture
def start_program(start_screen):
    """start_program(screen, name, build_dir=BUILD, ...): a program of the game
    (see Program); all are stopped after the test, before their screens close."""
    programs = []

    def start(screen, name, build_dir=None, **options):
        programs.append(Program(screen, build_dir or BUILD, name, **options))
        return programs[-1]
    yield start
    for program in reversed(programs):
        program.stop()


def check_title_fills_screen(shot, assets, what):
    """The title picture, scaled to the whole screenshot, is what it shows above
    the logo (which lies over the picture); the mirrored title is the control."""
    width, height = shot.size
    title = Image.open(Path(assets) / "titlescreen.png").convert("RGB")
    logo = Image.open(Path(assets) / "nameLogo.png")
    expected = title.resize((width, height), Image.BILINEAR)
    logo_top = int((580 - logo.height / 2) * height / VIEW_HEIGHT)
    region = (0, 0, width, logo_top)
    difference = mean_difference(shot.crop(region), expected.crop(region))
    mirrored = expected.transpose(Image.FLIP_LEFT_RIGHT)
    control = mean_difference(shot.crop(region), mirrored.crop(region))
    check(difference < 6 < control, f"{what} fills the screen "
          f"(mean difference {difference:.3f}; {control:.1f} against the mirrored title)")


# --- Walking the screens -------------------------------------------------------

VIEW_WIDTH, VIEW_HEIGHT = 1280, 720


def view_to_pixels(x, y, size):
    """A point of the 1280x720 view on a window of the given pixel size."""
    width, height = size
    return int(x * width / VIEW_WIDTH), int(y * height / VIEW_HEIGHT)


_pictures = {}


def picture(assets, name, cell=None):
    """A picture of the game (RGBA); cell 0..3 is one quarter of a 2x2 button
    picture, numbered row by row."""
    key = (str(assets), name, cell)
    if key not in _pictures:
        image = Image.open(Path(assets) / name).convert("RGBA")
        if cell is not None:
            w, h = image.width // 2, image.height // 2
            x, y = (cell % 2) * w, (cell // 2) * h
            image = image.crop((x, y, x + w, y + h))
        _pictures[key] = image
    return _pictures[key]


def prompt_picture(assets, program):
    """The prompt of the title and game-over screens: the touch-screen
    program's says tap, the mouse programs' say click. program: its name or path."""
    tapped = Path(str(program)).stem == "pelikorn"
    return picture(assets, "Buttons/taptoProceedButton.png" if tapped else "Buttons/clicktoProceedButton.png")


MATCH_LIMIT = MATCH_LIMIT_DEFAULT = 12.0  # mean difference of a picture that is really shown
_expected = {}


def _expected_picture(image, size, scale, offset, exclude, view_scale):
    """The picture as the window should show it, and the mask of the pixels to
    compare; kept, since the walks compare the same pictures again and again."""
    key = (id(image), size, scale, offset, tuple(exclude), view_scale)
    if key not in _expected:
        from PIL import ImageDraw, ImageFilter
        # Drawn smaller, each pixel is the graphics card's linear sample of the
        # texels around its centre: at half size, the mean of a 2x2 block.
        shrunk = size[0] < image.width
        expected = image.resize(size, Image.BOX if shrunk else Image.BILINEAR)
        alpha = image.getchannel("A")
        if alpha.getextrema() == (255, 255):
            mask = Image.new("L", size, 255)
        else:
            # Smoothing blends the outline with what lies beneath: keep to the inside.
            alpha = alpha.point(lambda a: 255 if a == 255 else 0).filter(ImageFilter.MinFilter(3))
            mask = alpha.resize(size, Image.NEAREST)
        draw = ImageDraw.Draw(mask)
        sx, sy = view_scale
        for left, top, right, bottom in exclude:
            draw.rectangle((left * sx - offset[0] - 2, top * sy - offset[1] - 2,
                            right * sx - offset[0] + 2, bottom * sy - offset[1] + 2), fill=0)
        _expected[key] = (expected.convert("RGB"), mask)
    return _expected[key]


def picture_difference(shot, image, centre, scale=1.0, exclude=()):
    """Mean absolute difference (0..255) between a screenshot of the window and
    a picture drawn centred on `centre` (view units) at `scale`, over the
    picture's fully opaque pixels. `exclude` lists view-unit boxes
    (left, top, right, bottom) where something else is drawn over it."""
    from PIL import ImageDraw
    sx, sy = shot.width / VIEW_WIDTH, shot.height / VIEW_HEIGHT
    half_w, half_h = image.width * scale / 2, image.height * scale / 2
    box = [round((centre[0] - half_w) * sx), round((centre[1] - half_h) * sy),
           round((centre[0] + half_w) * sx), round((centre[1] + half_h) * sy)]
    size = (box[2] - box[0], box[3] - box[1])
    expected, mask = _expected_picture(image, size, scale, (box[0], box[1]), exclude, (sx, sy))
    if box[0] < 0 or box[1] < 0 or box[2] > shot.width or box[3] > shot.height:
        # Off the window: nothing to compare there.
        mask = mask.copy()
        draw = ImageDraw.Draw(mask)
        if box[0] < 0:
            draw.rectangle((0, 0, -box[0] - 1, size[1]), fill=0)
        if box[1] < 0:
            draw.rectangle((0, 0, size[0], -box[1] - 1), fill=0)
        if box[2] > shot.width:
            draw.rectangle((shot.width - box[0], 0, size[0], size[1]), fill=0)
        if box[3] > shot.height:
            draw.rectangle((0, shot.height - box[1], size[0], size[1]), fill=0)
    import numpy
    inside = numpy.asarray(mask) == 255
    if not inside.any():
        return 255.0
    seen = numpy.asarray(shot.convert("RGB").crop(tuple(box)), dtype=numpy.int16)
    wanted = numpy.asarray(expected, dtype=numpy.int16)
    return float(numpy.abs(seen - wanted)[inside].mean())


def shows(image, centre, scale=1.0, exclude=(), limit=MATCH_LIMIT_DEFAULT):
    """A test of a screenshot: does it show `image` at `centre`?"""
    return lambda shot: picture_difference(shot, image, centre, scale, exclude) < limit


# The title screen's tap prompt and the scale it is drawn at. The loading
# screen shows the title picture and the logo too; the prompt comes with the
# title screen, once the game has loaded.
PROMPT_SCALE = 0.8  # the title's prompt is drawn at this scale


def shows_title(assets, program):
    """A test of a screenshot: is the title screen up, with the program's prompt shown?"""
    return shows(prompt_picture(assets, program), PROMPT, PROMPT_SCALE)


def cell_box(image, centre, scale=1.0):
    """The view-unit box a picture covers when drawn centred on `centre`."""
    half_w, half_h = image.width * scale / 2, image.height * scale / 2
    return (centre[0] - half_w, centre[1] - half_h, centre[0] + half_w, centre[1] + half_h)




def expect_picture(shot, image, centre, what, controls=(), scale=1.0, exclude=(),
                   limit=MATCH_LIMIT):
    """Checks that `image` is what the screenshot shows at `centre`. Each control
    is (label, screenshot) of another screen or (label, image) of a rival
    picture at the same place on this screenshot; each must differ clearly, so
    the check cannot pass on a screen that merely looks alike."""
    seen = picture_difference(shot, image, centre, scale, exclude)
    details = []
    ok = seen < limit
    for label, other in controls:
        if other.mode == "RGBA":  # a rival picture; screenshots are RGB
            value = picture_difference(shot, other, centre, scale, exclude)
        else:
            value = picture_difference(other, image, centre, scale, exclude)
        details.append(f"{label} {value:.1f}")
        ok = ok and value > max(limit, 2 * seen)
    check(ok, f"{what} (difference {seen:.1f} < {limit}; controls: {', '.join(details) or 'none'})")
    return seen


def region_difference(a, b, box):
    """Mean difference of two screenshots of the same window inside a view-unit box."""
    sx, sy = a.width / VIEW_WIDTH, a.height / VIEW_HEIGHT
    pixels = (round(box[0] * sx), round(box[1] * sy), round(box[2] * sx), round(box[3] * sy))
    return mean_difference(a.crop(pixels), b.crop(pixels))


class Walk:
    """Drives one program through its screens: taps and holds in view units,
    screenshots of its window kept in /tmp/orvane-e2e-<name>/ for a look."""

    # A press must last through at least one frame and the pause after it
    # through another (which re-arms the buttons); builds running beside the
    # walk can stretch a frame to a few tenths of a second.
    HOLD, SETTLE = 0.4, 0.8

    def __init__(self, screen, program, name, parks_cursor=False):
        self.screen, self.program = screen, program
        self.parks_cursor = parks_cursor  # the tap model's parking between presses
        self.out = Path(f"/tmp/orvane-e2e-{name}")
        shutil.rmtree(self.out, ignore_errors=True)
        self.out.mkdir(parents=True)
        self.count = 0
        # Builds running beside the walk must not starve the game of frames, or
        # a short press falls between two of them.
        # Priority belongs to each thread: the renderer's and the mixer's too.
        for pid in (screen.server.pid, program.process.pid):
            for thread in os.listdir(f"/proc/{pid}/task"):
                try:
                    os.setpriority(os.PRIO_PROCESS, int(thread), -10)
                except OSError:
                    pass
        self.refresh_geometry()

    def refresh_geometry(self):
        """Reads the window's place and size again (after a move or resize)."""
        self.x, self.y, self.width, self.height = self.program.window_geometry()

    @property
    def size(self):
        return self.width, self.height

    def screen_point(self, x, y):
        px, py = view_to_pixels(x, y, self.size)
        return self.x + px, self.y + py

    def shot(self, label):
        """The window's pixels now, saved under a numbered name."""
        image = self.grab()
        self.count += 1
        image.save(self.out / f"{self.count:02d}-{label}.png", compress_level=1)
        return image

    def hover(self, x, y):
        self.screen.xdotool("mousemove", *self.screen_point(x, y))

    def press(self, x, y, button=1):
        # Move and press in one call: under the tap model the game parks the
        # cursor after every frame without a press, so no frame may run between.
        sx, sy = self.screen_point(x, y)
        for _ in range(5):
            self.screen.xdotool("mousemove", sx, sy, "mousedown", button)
            where = self.pointer()
            if where is None or where == (sx, sy):
                return
            # Parked between the move and the press: that press went to the
            # corner. Let go and try again once the game has re-armed.
            self.screen.xdotool("mouseup", button)
            time.sleep(0.3)
        raise RuntimeError(f"could not press at {sx},{sy}: the cursor was parked every time")

    def release(self, button=1):
        self.screen.xdotool("mouseup", button)

    def tap(self, x, y, button=1):
        """A press at a view point, held briefly, then time for the next screen.
        Under the tap model the parked cursor shows that a frame has run since
        the release; the game re-arms in the frame after it."""
        self.press(x, y, button)
        time.sleep(self.HOLD)
        self.release(button)
        if self.parks_cursor:
            self.wait_parked()
            time.sleep(self.SETTLE / 2)
        else:
            time.sleep(self.SETTLE)

    def wait_parked(self, timeout=5.0):
        deadline = time.monotonic() + timeout
        while self.pointer() != (self.x, self.y):
            if time.monotonic() > deadline:
                raise RuntimeError("the game did not park the cursor after a press")
            time.sleep(0.02)

    def tap_until(self, x, y, label, seen, button=1, attempts=3, timeout=5.0):
        """Presses at a view point and holds until seen(screenshot) says the next
        screen is up, then lets go; returns that screenshot. On a loaded machine
        a frame can take most of a second, so a press can fall before the game
        has re-armed; such a press is made again (and said so) up to `attempts`
        times. One press fires at most one action, however long it is held."""
        for attempt in range(1, attempts + 1):
            self.press(x, y, button)
            deadline = time.monotonic() + timeout
            # A screenshot holds up the X server and so the game's frames:
            # give the game its time before each look.
            time.sleep(self.HOLD)
            while True:
                image = self.grab()
                if seen(image) or time.monotonic() > deadline:
                    break
                time.sleep(self.HOLD)
            self.release(button)
            if self.parks_cursor:
                self.wait_parked()
            time.sleep(self.SETTLE / 2)
            if seen(image):
                break
            print(f"note: {label}: the press at {x},{y} was not taken (attempt {attempt})")
        self.count += 1
        image.save(self.out / f"{self.count:02d}-{label}.png", compress_level=1)
        return image

    def tap_to_exit(self, x, y, button=1, attempts=3, timeout=5.0):
        """Presses a button that should end the program, held until it has;
        returns the exit code, or None if it kept running."""
        for attempt in range(1, attempts + 1):
            self.press(x, y, button)
            code = self.program.wait_exit(timeout)
            self.release(button)
            if code is not None:
                return code
            print(f"note: the press at {x},{y} did not end the program (attempt {attempt})")
            time.sleep(self.SETTLE)
        return None

    def grab(self):
        return self.screen.grab((self.x, self.y, self.x + self.width, self.y + self.height))

    def pointer(self):
        """The cursor's screen position, or None when xdotool cannot tell:
        the window under it went away (a press that ended the program)."""
        try:
            out = self.screen.xdotool("getmouselocation", "--shell")
        except subprocess.CalledProcessError:
            return None
        values = dict(line.split("=") for line in out.split())
        return int(values["X"]), int(values["Y"])

    def wait_for(self, label, condition, timeout=20.0, interval=0.5, follow_window=False):
        """Screenshots until condition(shot) holds; returns the last shot.
        follow_window: read the window's place again before each shot."""
        deadline = time.monotonic() + timeout
        while True:
            if follow_window:
                self.refresh_geometry()
            image = self.shot(label)
            if condition(image) or time.monotonic() > deadline:
                return image
            time.sleep(interval)

    def wait_for_title(self, assets, timeout=20.0):
        """Screenshots until the game has loaded and shows its title screen;
        returns the last shot. The window opens where the toolkit puts it and
        the game then centres it, so a walk that found it early may have read
        the first place: the place is read again before each shot."""
        return self.wait_for("title", shows_title(assets, self.program.name), timeout, follow_window=True)


def read_wav(path):
    """(sample rate, mono samples) of a 16-bit WAV as OpenAL's wave writer makes it."""
    import array
    import struct
    data = Path(path).read_bytes()
    position, rate, channels, samples = 12, 44100, 1, array.array("h")
    while position + 8 <= len(data):
        chunk, size = struct.unpack_from("<4sI", data, position)
        body = data[position + 8: position + 8 + size]
        if chunk == b"fmt ":
            channels, rate = struct.unpack_from("<HI", body, 2)
        elif chunk == b"data":
            samples = array.array("h", body[: len(body) // 2 * 2])
        position += 8 + size + (size & 1)
    if channels > 1:
        samples = samples[::channels]
    return rate, samples


def window_rms(rate, samples, start, length):
    """RMS of the samples in [start, start + length) seconds."""
    first = max(0, int(start * rate))
    part = samples[first: max(first, int((start + length) * rate))]
    if not part:
        return 0.0
    return (sum(s * s for s in part) / len(part)) ** 0.5


def block_rms(rate, samples, block=0.1):
    """RMS of each consecutive block of `block` seconds."""
    size = max(1, int(rate * block))
    return [window_rms(rate, samples, k * block, block) for k in range(len(samples) // size)]


def click_to_menu_then_quit(walk, assets, title, what):
    """From the title (the shot `title`): a click leads to the main menu,
    checked as `what`; then Quit and yes. Returns the program's exit code."""
    play = picture(assets, "MainMenu/playButton.png", 0)
    yes = picture(assets, "GameMenu/yesButton.png", 0)
    shot = walk.tap_until(640, 360, "main-menu", shows(play, PLAY))
    expect_picture(shot, play, PLAY, what, controls=[("on the title", title)])
    walk.tap_until(*QUIT, "exit-dialog", shows(yes, EXIT_YES))
    return walk.tap_to_exit(*EXIT_YES)
