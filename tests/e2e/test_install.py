# SPDX-License-Identifier: MIT
"""The installed game: `cmake --install` into a temporary DESTDIR under a prefix
with a space and a non-ASCII letter, the desktop entries and AppStream data
validated and naming the mouse program "Orvane", the installed program started from another working directory
showing the title and closing on Escape; and with its Assets folder gone,
one line saying so on stderr and still a clean close on Escape."""
import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import pytest
from PIL import Image

from harness import BUILD, PROGRAMS, check, check_title_fills_screen

PREFIX = "/opt/orvane spiel \u00e4"
WIDTH, HEIGHT = 1280, 720


@pytest.fixture
def destdir():
    """A DESTDIR whose name has a space and a non-ASCII letter too."""
    folder = Path(tempfile.mkdtemp(prefix="orvane install \u00e4 "))
    yield folder
    shutil.rmtree(folder, ignore_errors=True)


def test_the_installed_game(destdir, tmp_path, start_screen, start_program):
    elsewhere = tmp_path
    subprocess.run([shutil.which("cmake"), "--install", str(BUILD), "--prefix", PREFIX],
                   env=dict(os.environ, DESTDIR=str(destdir)), check=True,
                   stdout=subprocess.DEVNULL)
    root = destdir / PREFIX.lstrip("/")
    bin_dir, share = root / "bin", root / "share"
    assets = share / "orvane" / "Assets"

    for name in PROGRAMS:
        check(os.access(bin_dir / name, os.X_OK), f"bin/{name} is installed")
    expected = [
        assets / "titlescreen.png", assets / "Buttons" / "menubutton.png",
        assets / "FONTS.txt", assets / "Licenses" / "Lato-Black.txt",
        share / "applications" / "pelikorn.desktop",
        share / "applications" / "pelikorn-1280x720.desktop",
        share / "metainfo" / "io.orvane.Orvane.metainfo.xml",
        share / "icons" / "hicolor" / "scalable" / "apps" / "pelikorn.svg",
        share / "man" / "man6" / "pelikorn.6.gz",
    ] + [share / "icons" / "hicolor" / f"{n}x{n}" / "apps" / "pelikorn.png" for n in (64, 128, 256)]
    for path in expected:
        check(path.is_file(), f"{path.relative_to(root)} is installed")
    for size in (64, 128, 256):
        icon_path = share / "icons" / "hicolor" / f"{size}x{size}" / "apps" / "pelikorn.png"
        if icon_path.is_file():
            icon = Image.open(icon_path)
            check(icon.size == (size, size), f"the {size} px icon is {icon.size}")
    check(not (assets / "buttons").exists(), "no buttons link is installed")

    desktop = subprocess.run(["desktop-file-validate",
                              *sorted(map(str, (share / "applications").glob("*.desktop")))],
                             capture_output=True, text=True)
    check(desktop.returncode == 0 and not desktop.stdout.strip(),
          f"desktop-file-validate passes {desktop.stdout}{desktop.stderr}")
    # The menu's plain "Orvane" is for the mouse; the touch program is named for touch.
    for entry, name, program in (("pelikorn-1280x720.desktop", "Orvane", "pelikorn-1280x720"),
                                 ("pelikorn.desktop", "Orvane (touch screen)", "pelikorn")):
        fields = dict(line.split("=", 1) for line in
                      (share / "applications" / entry).read_text().splitlines() if "=" in line)
        check((fields["Name"], fields["Exec"]) == (name, program),
              f"the menu entry \"{name}\" starts {program} (got {fields['Name']!r}, {fields['Exec']!r})")
    metainfo = (share / "metainfo" / "io.orvane.Orvane.metainfo.xml").read_text()
    check('<launchable type="desktop-id">pelikorn-1280x720.desktop</launchable>' in metainfo,
          "software centres start the mouse program")
    appstream = subprocess.run(["appstreamcli", "validate", "--no-net",
                                str(share / "metainfo" / "io.orvane.Orvane.metainfo.xml")],
                               capture_output=True, text=True)
    check(appstream.returncode == 0, f"appstreamcli validate passes {appstream.stdout}")

    screen = start_screen(WIDTH, HEIGHT)
    game = start_program(screen, "pelikorn", build_dir=bin_dir, workdir=elsewhere)
    time.sleep(4)
    check(game.running(), "the installed program is running")
    shot = screen.screenshot("installed-title")
    shot.save("/tmp/orvane-e2e-installed-title.png")
    check_title_fills_screen(shot, assets, "the installed title")
    screen.hold_key("Escape")
    code = game.wait_exit(timeout=5)
    check(code == 0, f"Escape closes the installed program with 0 (got {code})")
    check("Orvane:" not in game.output(), "no missing-folder message when the files are there")
    game.stop()
    screen.close()

    shutil.rmtree(assets)
    screen = start_screen(WIDTH, HEIGHT)
    game = start_program(screen, "pelikorn", build_dir=bin_dir, workdir=elsewhere)
    time.sleep(4)
    check(game.running(), "without its Assets the program is still running")
    screen.hold_key("Escape")
    code = game.wait_exit(timeout=5)
    check(code == 0, f"without its Assets Escape closes with 0 (got {code})")
    lines = [line for line in game.output().splitlines() if line.startswith("Orvane:")]
    if check(len(lines) == 1, f"one line tells what is missing: {lines}"):
        for tried in (elsewhere / "Assets", bin_dir / "Assets", assets):
            check(str(tried) in lines[0], f"the line names {tried}")
