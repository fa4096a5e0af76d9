# SPDX-License-Identifier: MIT
"""The Windows installer under Wine: a silent install into a folder with a
space and an a-umlaut puts every file of the release folder there, the two
Start-menu entries ("Orvane" for the mouse, "Orvane (touch screen)") and the
uninstall entry; the installed game, started from
another folder, shows its title and closes on a held Escape; the silent
uninstall leaves the prefix as it found it."""
import re
import time

from harness import MATCH_LIMIT, check, check_title_fills_screen, picture, picture_difference, require
from view_points import PROMPT

INSTALL_DIR = "C:\\Spiele \u00e4 Orvane"
MENU = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Orvane"
UNINSTALL_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Orvane"
UNINSTALLER_COPY = re.compile(r"users/[^/]+/Temp/~nsu\d*\.tmp(/Un\.exe)?")


def files(root):
    return {p.relative_to(root) for p in root.rglob("*")}


def names(link, file_name):
    """Does a shortcut's data name the file (as Windows stores it, in UTF-16 or not)?"""
    return file_name.encode("utf-16-le") in link or file_name.encode() in link


def registry_key(prefix):
    result = prefix.run("reg", "query", UNINSTALL_KEY, "/reg:64")
    return result.stdout if result.returncode == 0 else None


def test_install_start_and_uninstall(release, prefix, start_screen, start_wine_program):
    setups = sorted(release.glob("orvane-*-windows-x64-setup.exe"))
    require(len(setups) == 1, f"one installer in {release}: {[s.name for s in setups]}")
    setup = setups[0]
    folder = release / setup.name.replace("-setup.exe", "")
    version = folder.name.split("-")[1]
    shipped = sorted(p.relative_to(folder) for p in folder.rglob("*") if p.is_file())

    # Wine writes its own files beside a first run of anything (fonts cache,
    # temporary folders): one run of a harmless command settles them first.
    prefix.run("cmd", "/c", "ver")
    before = files(prefix.drive_c)
    check(registry_key(prefix) is None, "no uninstall entry before the install")

    started = time.monotonic()
    # NSIS takes the rest of the command line after /D= as the folder, unquoted;
    # wine would quote one argument holding spaces, so pass it word by word.
    result = prefix.run(setup, "/S", *f"/D={INSTALL_DIR}".split(" "), timeout=300)
    check(result.returncode == 0, f"the silent install succeeds ({result.returncode}) "
          f"in {time.monotonic() - started:.1f} s")
    installed = prefix.unix_path(INSTALL_DIR)
    missing = [str(p) for p in shipped if not (installed / p).is_file()
               or (installed / p).read_bytes() != (folder / p).read_bytes()]
    check(not missing, f"all {len(shipped)} files of the release are installed unchanged "
          f"(missing or different: {missing[:5]})")
    check((installed / "Uninstall.exe").is_file(), "an uninstaller is installed")
    menu = prefix.unix_path(MENU)
    # The plain entry is the one for the mouse; the touch program's says so.
    mouse, touch = "\\pelikorn-1280x720.exe", "\\pelikorn.exe"
    for link, target, other in (("Orvane.lnk", mouse, touch), ("Orvane (touch screen).lnk", touch, mouse)):
        data = (menu / link).read_bytes() if (menu / link).is_file() else b""
        check(names(data, target) and not names(data, other), f"the Start menu's {link} starts {target[1:]}")
    key = registry_key(prefix) or ""
    check(f"REG_SZ    {version}" in key and "Uninstall.exe" in key,
          f"Windows lists Orvane {version} with its uninstaller")

    screen = start_screen(1280, 720)
    game = start_wine_program(screen, installed / "pelikorn.exe", prefix.drive_c)
    prompt = picture(installed / "Assets", "Buttons/taptoProceedButton.png")
    deadline = time.monotonic() + 30
    while True:
        time.sleep(1)
        shot = screen.screenshot("installed-title")
        if (picture_difference(shot, prompt, PROMPT, 0.8) < MATCH_LIMIT
                or time.monotonic() > deadline or not game.running()):
            break
    shot.save("/tmp/orvane-e2e-wine-installed-title.png")
    check_title_fills_screen(shot, installed / "Assets", "the installed game's title")
    screen.hold_key("Escape")
    code = game.wait_exit(timeout=10)
    check(code == 0, f"the installed game closes on Escape with 0 (got {code})")
    game.stop()
    screen.close()
    prefix.wait_idle()

    result = prefix.run(installed / "Uninstall.exe", "/S", timeout=300)
    check(result.returncode == 0, f"the silent uninstall succeeds ({result.returncode})")
    # The uninstaller runs from a copy in the temporary folder, which goes
    # when it ends: wait for the prefix to be idle (run() does).
    check(not installed.exists(), "the install folder is gone")
    check(not menu.exists(), "the Start-menu folder is gone")
    check(registry_key(prefix) is None, "the uninstall entry is gone")
    # Only the uninstaller's own copy in the temporary folder stays, as on
    # Windows: a running program cannot delete itself.
    left = sorted(str(p) for p in files(prefix.drive_c) - before
                  if not UNINSTALLER_COPY.fullmatch(p.as_posix()))
    check(not left, f"nothing else is left behind: {left[:10]}")
