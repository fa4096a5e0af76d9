# SPDX-License-Identifier: MIT
"""The portable tarball in a clean root where nothing of the game is
installed, only the system libraries it names: its programs need those and
no others, no glibc newer than 2.36 and no C++ runtime of the system, and
they are built hardened; unpacked with the root's tar into a folder with a
space and an a-umlaut, every program finds its libraries, and the 1280x720
window, started from another folder, shows the title, a click leads to the
main menu, and Quit then yes end it with exit code 0; removing the folder
leaves no file of the game behind.

    tools/linux/root.sh with SUITE-run -- test_tarball.py TARBALL"""
import re
import shutil
import subprocess
import sys
from pathlib import Path

from roots import ROOT, game_files_left, inside, play_title_to_exit
from harness import PROGRAMS, check, finish_script

OLDEST_GLIBC = (2, 36)
tarball = Path(sys.argv[1]).resolve()
top = tarball.name.removesuffix(".tar.gz")
SOURCE = Path(__file__).resolve().parents[2]
listed = SOURCE / "tools" / "linux" / "system-libraries.txt"
system_libraries = {line.split()[0] for line in listed.read_text().splitlines()
                    if line.strip() and not line.startswith("#")}

folder_inside = "/home/player/Spiele \u00e4"
folder = ROOT / folder_inside.lstrip("/")
folder.mkdir(parents=True)
shutil.copyfile(tarball, folder / tarball.name)
inside("tar", "-xzf", f"{folder_inside}/{tarball.name}", "-C", folder_inside)
(folder / tarball.name).unlink()
unpacked = folder / top

binaries = [unpacked / name for name in PROGRAMS] + [unpacked / "lib" / "libopenal.so.1"]
needed, newest_glibc, runtimes = set(), (0, 0), set()
for binary in binaries:
    dynamic = subprocess.run(["readelf", "-d", str(binary)], check=True, capture_output=True,
                             text=True).stdout
    needed |= set(re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", dynamic))
    if binary.name in PROGRAMS:
        check("(RUNPATH)" in dynamic and "[$ORIGIN/lib]" in dynamic,
              f"{binary.name} looks for its libraries in lib/ beside itself")
    symbols = subprocess.run(["objdump", "-T", str(binary)], check=True, capture_output=True,
                             text=True).stdout
    for major, minor in re.findall(r"\(GLIBC_(\d+)\.(\d+)", symbols):
        newest_glibc = max(newest_glibc, (int(major), int(minor)))
    runtimes |= set(re.findall(r"\((GLIBCXX|CXXABI|GCC)_", symbols))
check(needed - {"libopenal.so.1"} == system_libraries,
      f"the programs and OpenAL Soft need exactly the system libraries listed ({sorted(needed)})")
check(newest_glibc <= OLDEST_GLIBC, f"nothing of a glibc newer than 2.36 (newest: {newest_glibc})")
check(not runtimes, f"the C++ and GCC runtimes are linked in, none of the system's is needed ({runtimes})")
hardening = subprocess.run(["/usr/bin/python3", str(SOURCE / "tools" / "check_hardening.py"),
                            *(str(unpacked / name) for name in PROGRAMS)], capture_output=True, text=True)
check(hardening.returncode == 0, f"the programs are built hardened {hardening.stdout}")

for binary in binaries:
    path = "/" + binary.relative_to(ROOT).as_posix()
    result = inside("ldd", path)
    check("not found" not in result.stdout, f"{binary.name} finds every library it needs in the root "
          f"{result.stdout if 'not found' in result.stdout else ''}")

play_title_to_exit(f"{folder_inside}/{top}/pelikorn-1280x720", "/root", unpacked / "Assets",
                   "tarball")

shutil.rmtree(folder)
left = game_files_left()
check(not left, f"with its folder removed, no file of the game is left: {left[:10]}")
finish_script()
