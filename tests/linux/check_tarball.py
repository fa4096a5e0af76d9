# SPDX-License-Identifier: MIT
"""A portable tarball in a clean root where nothing of the game is installed,
only the system libraries it names: its launchers, programs and OpenAL Soft
need those and no others, ask for exactly the newest glibc version listed
and for no C++ runtime of the system, and are built hardened; unpacked with
the root's tar into a folder with a space and an a-umlaut, every one finds its
libraries, and the 1280x720 window, started through its launcher from another
folder, shows the title, a click leads to the main menu, and Quit then yes
end it with exit code 0; removing the folder leaves no file of the game
behind.

Given the portable build's launcher that asks for a glibc newer than any, it
also shows what a player on a too old system sees: started without a
terminal (from a file manager), a dialog that says why the game cannot
start; from a terminal, the same words there and no dialog; the game itself
never starts, and the launcher ends with exit code 1.

    tools/linux/root.sh with KIND -- check_tarball.py TARBALL [NEWER_GLIBC_LAUNCHER]"""
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import time
from pathlib import Path

from roots import EMULATED, KIND, ROOT, ROOT_PATH, RootScreen, game_files_left, inside, play_title_to_exit
from harness import Screen, check, finish_script

SOURCE = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE / "tools" / "linux"))
sys.path.insert(0, str(SOURCE / "tools" / "libraries"))
from release_folder import PROGRAMS  # noqa: E402
from system_needs import system_needs  # noqa: E402

tarball = Path(sys.argv[1]).resolve()
newer_glibc_launcher = Path(sys.argv[2]).resolve() if len(sys.argv) > 2 else None
top = tarball.name.removesuffix(".tar.gz")
arch = top.rsplit("-", 1)[1]
needs = system_needs(arch)
DIALOG_TITLE = "Orvane cannot start"


def version(text):
    return tuple(int(part) for part in text.split("."))


folder_inside = "/home/player/Spiele \u00e4"
folder = ROOT / folder_inside.lstrip("/")
folder.mkdir(parents=True)
shutil.copyfile(tarball, folder / tarball.name)
inside("tar", "-xzf", f"{folder_inside}/{tarball.name}", "-C", folder_inside)
(folder / tarball.name).unlink()
unpacked = folder / top

launchers = [unpacked / name for name in PROGRAMS]
programs = [unpacked / "bin" / name for name in PROGRAMS]
binaries = launchers + programs + [unpacked / "lib" / "libopenal.so.1"]
needed, glibc_versions, runtimes = set(), set(), set()
for binary in binaries:
    dynamic = subprocess.run(["readelf", "-d", str(binary)], check=True, capture_output=True,
                             text=True).stdout
    needed |= set(re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", dynamic))
    if binary in programs:
        check("(RUNPATH)" in dynamic and "[$ORIGIN/../lib]" in dynamic,
              f"bin/{binary.name} looks for its libraries in lib/ beside bin/")
    versions = subprocess.run(["readelf", "-V", "-W", str(binary)], check=True, capture_output=True,
                              text=True).stdout
    glibc_versions |= set(re.findall(r"Name: GLIBC_([0-9.]+)", versions))
    runtimes |= set(re.findall(r"Name: (GLIBCXX|CXXABI|GCC)_", versions))
check(needed - {"libopenal.so.1"} == set(needs.libraries),
      f"the launchers, programs and OpenAL Soft need exactly the system libraries listed for {arch} "
      f"({sorted(needed)})")
newest = max(glibc_versions, key=version)
check(newest == needs.glibc, f"the newest glibc version they ask for is the one listed, {needs.glibc} "
      f"(got {newest})")
check(not runtimes, f"the C++ and GCC runtimes are linked in, none of the system's is needed ({runtimes})")
hardening = subprocess.run(["/usr/bin/python3", str(SOURCE / "tools" / "check_hardening.py"),
                            *map(str, launchers + programs)], capture_output=True, text=True)
check(hardening.returncode == 0, f"the launchers and programs are built hardened {hardening.stdout}")

licences = unpacked / "Licenses"
check((licences / "NOTICES.txt").is_file() and any(licences.glob("openal-soft_*.orig.tar.gz"))
      and any(licences.glob("openal-soft-*.patch")),
      "Licenses/ holds the notices, and OpenAL Soft's source with the patch it was built with")

for binary in binaries:
    path = "/" + binary.relative_to(ROOT).as_posix()
    result = inside("ldd", path)
    check("not found" not in result.stdout, f"{binary.relative_to(unpacked)} finds every library it needs "
          f"in the root {result.stdout if 'not found' in result.stdout else ''}")

play_title_to_exit(f"{folder_inside}/{top}/pelikorn-1280x720", "/root", unpacked / "Assets",
                   f"{top}-{KIND}")


def dialog_windows(screen):
    result = subprocess.run(["xdotool", "search", "--name", f"^{DIALOG_TITLE}$"], env=screen.env,
                            capture_output=True, text=True)
    return result.stdout.split()


def game_windows(screen):
    result = subprocess.run(["xdotool", "search", "--name", "^Orvane$"], env=screen.env,
                            capture_output=True, text=True)
    return result.stdout.split()


def started_without_terminal(screen, launcher):
    """The launcher as a file manager starts it: no terminal, only the
    display. Returns (exit code, what it printed, whether a dialog showed)."""
    process = subprocess.Popen(["chroot", str(ROOT), "/usr/bin/env", "-C", "/root", launcher],
                               env=dict(screen.env, PATH=ROOT_PATH, HOME="/root"),
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True)
    deadline = time.monotonic() + 60
    while not dialog_windows(screen) and process.poll() is None and time.monotonic() < deadline:
        time.sleep(0.2)
    shown = bool(dialog_windows(screen))
    if shown:
        time.sleep(0.5)
        shot = Path(f"/tmp/orvane-e2e-{top}-{KIND}")
        shot.mkdir(parents=True, exist_ok=True)
        screen.screenshot("too-old-dialog").save(shot / "too-old-dialog.png")
        check(not game_windows(screen), "the game's own window never opens")
        for window in dialog_windows(screen):
            subprocess.run(["xdotool", "windowkill", window], env=screen.env, capture_output=True)
    try:
        output, _ = process.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        process.kill()
        output, _ = process.communicate()
    return process.returncode, output, shown


def started_in_terminal(screen, launcher):
    """The launcher started from a terminal. Returns (exit code, what the
    terminal showed, whether a dialog showed)."""
    master, slave = pty.openpty()
    process = subprocess.Popen(["chroot", str(ROOT), "/usr/bin/env", "-C", "/root", launcher],
                               env=dict(screen.env, PATH=ROOT_PATH, HOME="/root"),
                               stdin=slave, stdout=slave, stderr=slave)
    os.close(slave)
    output, shown = b"", False
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        shown = shown or bool(dialog_windows(screen))
        ready, _, _ = select.select([master], [], [], 0.2)
        if ready:
            try:
                chunk = os.read(master, 4096)
            except OSError:  # the terminal's other end closed
                chunk = b""
            if not chunk:
                break
            output += chunk
    code = process.wait(timeout=30)
    os.close(master)
    return code, output.decode(errors="replace"), shown


if newer_glibc_launcher:
    # The launcher of one program, as a system older than the game's glibc meets it.
    too_old = unpacked / "pelikorn-640x360"
    shutil.copyfile(newer_glibc_launcher, too_old)
    too_old.chmod(0o755)
    launcher = "/" + too_old.relative_to(ROOT).as_posix()
    system_glibc = inside("getconf", "GNU_LIBC_VERSION").stdout.split()[-1]
    words = ["too old", "glibc) 2.100 or newer", f"this system has {system_glibc}"]
    with (Screen if EMULATED else RootScreen)(1280, 720) as screen:
        code, output, shown = started_without_terminal(screen, launcher)
        check(shown, f"started without a terminal, a window titled \"{DIALOG_TITLE}\" says why")
        check(code == 1 and all(w in output for w in words),
              f"and the same words are written out, exit code 1 (got {code}: {output!r})")
        code, output, shown = started_in_terminal(screen, launcher)
        check(not shown and code == 1 and all(w in output for w in words),
              f"started from a terminal, the terminal says why, no dialog, exit code 1 "
              f"(got {code}, dialog {shown}: {output!r})")

shutil.rmtree(folder)
left = game_files_left()
check(not left, f"with its folder removed, no file of the game is left: {left[:10]}")
finish_script()
