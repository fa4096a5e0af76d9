# SPDX-License-Identifier: MIT
"""The Windows zip under Wine: what it holds, what the programs import, and the
programs unpacked into a folder with a space and an a-umlaut in its name,
started from another working directory. The 1280x720 window shows the title as
the Linux build renders it, a click leads to the main menu, and Quit and yes
end it with exit code 0; without an audio device it says so once and plays on;
the main program fills a 1920x1080 screen and closes on a held Escape.

    test_programs.py RELEASE_DIR LINUX_BUILD_DIR"""
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile
from pathlib import Path

from wine import Prefix, WineProgram
from harness import (MATCH_LIMIT, NO_SOUND_NOTICE, PROGRAMS, Program, Screen, Walk, check,
                     check_title_fills_screen, expect_picture, mean_difference, picture,
                     picture_difference, shows)
from view_points import EXIT_YES, PLAY, PROMPT, QUIT

release, linux_build = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()

archives = sorted(release.glob("orvane-*-windows-x64.zip"))
check(len(archives) == 1, f"one Windows zip in {release}: {[a.name for a in archives]}")
archive = archives[0]
version = re.fullmatch(r"orvane-(.+)-windows-x64\.zip", archive.name).group(1)
top = archive.stem

# --- The zip -----------------------------------------------------------------
with zipfile.ZipFile(archive) as z:
    names = set(z.namelist())
expected = [f"{p}.exe" for p in PROGRAMS] + [
    "OpenAL32.dll", "README.txt", "LICENSE.txt", "Assets/titlescreen.png",
    "Assets/Licenses/CC-BY-4.0.txt", "Assets/FONTS.txt", "Licenses/NOTICES.txt",
    "Licenses/openal-soft.txt", "Licenses/openal-soft_1.24.2.orig.tar.gz", "Licenses/sfml.txt",
    "Licenses/freetype.txt", "Licenses/libogg.txt", "Licenses/libvorbis.txt", "Licenses/flac.txt",
    "Licenses/mingw-w64-runtime.txt", "Licenses/gcc-runtime.txt"]
missing = [name for name in expected if f"{top}/{name}" not in names]
check(not missing, f"the zip holds the programs, the DLL, Assets, README and licences (missing: {missing})")
folded = [n.lower() for n in names]
check(len(folded) == len(set(folded)), "no two entries differ only in case (one file on Windows)")

with Prefix() as prefix:
    print(f"note: a fresh Wine prefix took {prefix.boot_seconds:.1f} s")
    system32 = {p.name.lower() for p in (prefix.drive_c / "windows" / "system32").iterdir()}
    unpacked = Path(tempfile.mkdtemp(prefix="orvane spiel \u00e4 "))
    elsewhere = Path(tempfile.mkdtemp(prefix="orvane-cwd-"))
    try:
        with zipfile.ZipFile(archive) as z:
            z.extractall(unpacked)
        folder = unpacked / top
        assets = folder / "Assets"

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

        # --- The 1280x720 window: title, main menu, Quit, yes ------------------
        # The Linux build's own render of the title on the same screen.
        with Screen(1600, 1000) as screen:
            native = Program(screen, linux_build, "pelikorn-1280x720", workdir=linux_build)
            try:
                walk = Walk(screen, native, "linux-title")
                prompt = picture(assets, "Buttons/taptoProceedButton.png")
                linux_title = walk.wait_for(
                    "title", lambda s: picture_difference(s, prompt, PROMPT, 0.8) < MATCH_LIMIT)
            finally:
                native.stop()

        with Screen(1600, 1000) as screen:
            game = WineProgram(screen, prefix, folder / "pelikorn-1280x720.exe", workdir=elsewhere)
            try:
                walk = Walk(screen, game, "wine-1280x720")
                check(walk.size == (1280, 720), f"the window is 1280x720 (got {walk.size})")
                title = walk.wait_for(
                    "title", lambda s: picture_difference(s, prompt, PROMPT, 0.8) < MATCH_LIMIT)
                # The prompt pulses: compare above it.
                above = (0, 0, 1280, 640)
                same = mean_difference(title.crop(above), linux_title.crop(above))
                mirrored = mean_difference(title.crop(above),
                                           linux_title.transpose(0).crop(above))
                check(same < 2 < mirrored, "started from another folder, the title looks as on Linux "
                      f"(mean difference {same:.2f}; {mirrored:.1f} against the mirrored render)")
                play = picture(assets, "MainMenu/playButton.png", 0)
                shot = walk.tap_until(640, 360, "main-menu", shows(play, PLAY))
                expect_picture(shot, play, PLAY, "a click on the title leads to the main menu",
                               controls=[("on the title", title)])
                yes = picture(assets, "GameMenu/yesButton.png", 0)
                walk.tap_until(*QUIT, "exit-dialog", shows(yes, EXIT_YES))
                code = walk.tap_to_exit(*EXIT_YES)
                check(code == 0, f"Quit, then yes, ends the program with exit code 0 (got {code})")
                log = game.output()
                check("Failed" not in log and "Orvane:" not in log,
                      f"every picture, font and sound loads, the two with an a-umlaut too: {log!r}")
            finally:
                game.stop()

        # --- No audio device ---------------------------------------------------
        with Screen(1600, 1000) as screen:
            game = WineProgram(screen, prefix, folder / "pelikorn-1280x720.exe", workdir=elsewhere,
                               env={"ALSOFT_DRIVERS": "nosuchdriver"})
            try:
                walk = Walk(screen, game, "wine-no-audio")
                title = walk.wait_for(
                    "title", lambda s: picture_difference(s, prompt, PROMPT, 0.8) < MATCH_LIMIT)
                shot = walk.tap_until(640, 360, "main-menu", shows(play, PLAY))
                expect_picture(shot, play, PLAY, "without an audio device the game plays on",
                               controls=[("on the title", title)])
                walk.tap_until(*QUIT, "exit-dialog", shows(yes, EXIT_YES))
                code = walk.tap_to_exit(*EXIT_YES)
                check(code == 0, f"without an audio device it still quits with 0 (got {code})")
                lines = game.output().splitlines()
                notices = [line for line in lines if NO_SOUND_NOTICE in line]
                check(len(notices) == 1 and len(lines) == 1,
                      f"it says once that it runs without sound, and nothing else: {lines}")
            finally:
                game.stop()

        # --- The main program on a 1920x1080 screen ----------------------------
        with Screen(1920, 1080) as screen:
            game = WineProgram(screen, prefix, folder / "pelikorn.exe", workdir=elsewhere)
            try:
                deadline = time.monotonic() + 30
                while True:
                    time.sleep(1)
                    shot = screen.screenshot("wine-title-1920x1080")
                    shows_title = picture_difference(shot, prompt, PROMPT, 0.8) < MATCH_LIMIT
                    if shows_title or time.monotonic() > deadline or not game.running():
                        break
                shot.save("/tmp/orvane-e2e-wine-title-1920x1080.png")
                check(game.running(), "pelikorn.exe is running")
                check_title_fills_screen(shot, assets, "pelikorn.exe on 1920x1080: the title")
                screen.hold_key("Escape")
                code = game.wait_exit(timeout=10)
                check(code == 0, f"a held Escape closes it with exit code 0 (got {code})")
            finally:
                game.stop()
    finally:
        shutil.rmtree(unpacked, ignore_errors=True)
        shutil.rmtree(elsewhere, ignore_errors=True)
