# SPDX-License-Identifier: MIT
"""The Windows zip under Wine: what it holds, what the programs import, and the
programs unpacked into a folder with a space and an a-umlaut in its name,
started from another working directory. The 1280x720 window shows the title as
the Linux build renders it, a click leads to the main menu, and Quit and yes
end it with exit code 0; without an audio device it says so once and plays on;
the main program fills a 1920x1080 screen and closes on a held Escape."""
import re
import shutil
import subprocess
import tempfile
import time
import zipfile
from pathlib import Path

import pytest

from harness import (MATCH_LIMIT, NO_SOUND_NOTICE, PROGRAMS, Walk, check, check_title_fills_screen,
                     click_to_menu_then_quit, mean_difference, picture, picture_difference, prompt_picture)
from view_points import PROMPT


@pytest.fixture(scope="module")
def archive(release):
    archives = sorted(release.glob("orvane-*-windows-x64.zip"))
    if len(archives) != 1:
        pytest.fail(f"one Windows zip in {release}: {[a.name for a in archives]}", pytrace=False)
    return archives[0]


@pytest.fixture(scope="module")
def folder(archive):
    """The zip unpacked into a folder with a space and an a-umlaut in its name."""
    unpacked = Path(tempfile.mkdtemp(prefix="orvane spiel \u00e4 "))
    with zipfile.ZipFile(archive) as z:
        z.extractall(unpacked)
    yield unpacked / archive.stem
    shutil.rmtree(unpacked, ignore_errors=True)


@pytest.fixture(scope="module")
def elsewhere():
    """Another working directory to start the programs from."""
    path = Path(tempfile.mkdtemp(prefix="orvane-cwd-"))
    yield path
    shutil.rmtree(path, ignore_errors=True)


def shows_title(assets, program="pelikorn-1280x720"):
    prompt = prompt_picture(assets, program)
    return lambda s: picture_difference(s, prompt, PROMPT, 0.8) < MATCH_LIMIT


def test_the_zip_holds_the_programs_the_dll_assets_readme_and_licences(archive):
    top = archive.stem
    with zipfile.ZipFile(archive) as z:
        names = set(z.namelist())
    expected = [f"{p}.exe" for p in PROGRAMS] + [
        "OpenAL32.dll", "README.txt", "LICENSE.txt", "Assets/titlescreen.png",
        "Assets/Licenses/CC-BY-4.0.txt", "Assets/FONTS.txt", "Licenses/NOTICES.txt",
        "Licenses/openal-soft.txt", "Licenses/openal-soft_1.24.2.orig.tar.gz",
        "Licenses/openal-soft-1.24.2-cmake-before-3.21.patch", "Licenses/sfml.txt",
        "Licenses/freetype.txt", "Licenses/libogg.txt", "Licenses/libvorbis.txt", "Licenses/flac.txt",
        "Licenses/mingw-w64-runtime.txt", "Licenses/gcc-runtime.txt"]
    missing = [name for name in expected if f"{top}/{name}" not in names]
    check(not missing, f"the zip holds the programs, the DLL, Assets, README and licences (missing: {missing})")
    folded = [n.lower() for n in names]
    check(len(folded) == len(set(folded)), "no two entries differ only in case (one file on Windows)")


def test_the_programs_import_only_windows_dlls_and_carry_the_version(archive, prefix, folder):
    version = re.fullmatch(r"orvane-(.+)-windows-x64\.zip", archive.name).group(1)
    system32 = {p.name.lower() for p in (prefix.drive_c / "windows" / "system32").iterdir()}
    for name in [f"{p}.exe" for p in PROGRAMS] + ["OpenAL32.dll"]:
        dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", str(folder / name)],
                              check=True, capture_output=True, text=True).stdout
        imports = re.findall(r"DLL Name: (\S+)", dump)
        foreign = [d for d in imports if d.lower() not in system32 and not (folder / d).exists()]
        check(imports and not foreign, f"{name} imports only Windows' own DLLs and those beside it "
              f"({', '.join(sorted(imports))}; not found: {foreign})")
        if name.endswith(".exe"):
            subsystem = re.search(r"^Subsystem\s+(\S+)", dump, re.M).group(1)
            check(int(subsystem, 16) == 2, f"{name} is a GUI program, no console window")
            data = (folder / name).read_bytes()
            check(("ProductVersion\0" + version).encode("utf-16-le") in data,
                  f"{name} carries version {version} in its version information")


def test_the_window_shows_the_title_as_on_linux_and_quits(folder, elsewhere, start_screen, start_program,
                                                          start_wine_program):
    assets = folder / "Assets"
    # The Linux build's own render of the title on the same screen.
    screen = start_screen(1600, 1000)
    native = start_program(screen, "pelikorn-1280x720")
    linux_title = Walk(screen, native, "linux-title").wait_for("title", shows_title(assets))
    native.stop()
    screen.close()

    screen = start_screen(1600, 1000)
    game = start_wine_program(screen, folder / "pelikorn-1280x720.exe", elsewhere)
    walk = Walk(screen, game, "wine-1280x720")
    check(walk.size == (1280, 720), f"the window is 1280x720 (got {walk.size})")
    title = walk.wait_for("title", shows_title(assets))
    # The prompt pulses: compare above it.
    above = (0, 0, 1280, 640)
    same = mean_difference(title.crop(above), linux_title.crop(above))
    mirrored = mean_difference(title.crop(above), linux_title.transpose(0).crop(above))
    check(same < 2 < mirrored, "started from another folder, the title looks as on Linux "
          f"(mean difference {same:.2f}; {mirrored:.1f} against the mirrored render)")
    code = click_to_menu_then_quit(walk, assets, title, "a click on the title leads to the main menu")
    check(code == 0, f"Quit, then yes, ends the program with exit code 0 (got {code})")
    log = game.output()
    check("Failed" not in log and "Orvane:" not in log,
          f"every picture, font and sound loads, the two with an a-umlaut too: {log!r}")


def test_without_an_audio_device_it_plays_on_and_says_so_once(folder, elsewhere, start_screen,
                                                              start_wine_program):
    assets = folder / "Assets"
    screen = start_screen(1600, 1000)
    game = start_wine_program(screen, folder / "pelikorn-1280x720.exe", elsewhere,
                              env={"ALSOFT_DRIVERS": "nosuchdriver"})
    walk = Walk(screen, game, "wine-no-audio")
    title = walk.wait_for("title", shows_title(assets))
    code = click_to_menu_then_quit(walk, assets, title, "without an audio device the game plays on")
    check(code == 0, f"without an audio device it still quits with 0 (got {code})")
    lines = game.output().splitlines()
    notices = [line for line in lines if NO_SOUND_NOTICE in line]
    check(len(notices) == 1 and len(lines) == 1,
          f"it says once that it runs without sound, and nothing else: {lines}")


def test_the_main_program_fills_a_1920x1080_screen_and_closes_on_escape(folder, elsewhere, start_screen,
                                                                         start_wine_program):
    assets = folder / "Assets"
    screen = start_screen(1920, 1080)
    game = start_wine_program(screen, folder / "pelikorn.exe", elsewhere)
    deadline = time.monotonic() + 30
    while True:
        time.sleep(1)
        shot = screen.screenshot("wine-title-1920x1080")
        if shows_title(assets, "pelikorn")(shot) or time.monotonic() > deadline or not game.running():
            break
    shot.save("/tmp/orvane-e2e-wine-title-1920x1080.png")
    check(game.running(), "pelikorn.exe is running")
    check_title_fills_screen(shot, assets, "pelikorn.exe on 1920x1080: the title")
    screen.hold_key("Escape")
    code = game.wait_exit(timeout=10)
    check(code == 0, f"a held Escape closes it with exit code 0 (got {code})")
