# SPDX-License-Identifier: MIT
"""The Debian package in a clean root of the release it is for: apt-get
installs it with what it depends on; the installed 1280x720 window shows the
title, a click leads to the main menu, and Quit then yes end it with exit code
0; apt-get purge then leaves no file of the package behind.

    tools/linux/root.sh with SUITE-run[-arm64] -- check_debian_package.py PACKAGE.deb"""
import shutil
import sys
import time
from pathlib import Path

from roots import EMULATED, PRISTINE, ROOT, apt_lock, game_files_left, inside, play_title_to_exit
from harness import check, finish_script

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "libraries"))
from release_folder import PROGRAMS  # noqa: E402

# apt and dpkg of an arm64 root run under qemu-user.
APT_TIMEOUT = 1800 if EMULATED else 300

package = Path(sys.argv[1]).resolve()
copy = Path("/tmp") / package.name
shutil.copyfile(package, ROOT / copy.relative_to("/"))

with apt_lock():
    started = time.monotonic()
    result = inside("apt-get", "-o", "DPkg::Lock::Timeout=60", "install", "-y", "--no-install-recommends",
                    str(copy), check=False, timeout=APT_TIMEOUT)
    if result.returncode != 0:
        print(result.stdout, result.stderr)
    check(result.returncode == 0, f"apt-get install {copy} succeeds with what it depends on "
          f"({time.monotonic() - started:.1f} s)")
(ROOT / copy.relative_to("/")).unlink()

files = inside("dpkg", "-L", "orvane").stdout.split()
for program in PROGRAMS:
    check(f"/usr/games/{program}" in files, f"/usr/games/{program} is installed")

play_title_to_exit("/usr/games/pelikorn-1280x720", "/root", ROOT / "usr/share/orvane/Assets",
                   package.stem)

result = inside("apt-get", "purge", "-y", "orvane", check=False, timeout=APT_TIMEOUT)
check(result.returncode == 0, f"apt-get purge orvane succeeds {result.stderr}")
check(inside("dpkg-query", "-W", "orvane", check=False).returncode != 0,
      "dpkg no longer knows the package, not even its configuration")


def still_there(path):
    """A file or folder of the package that the purge left: not one the root
    had before, nor a folder another package owns."""
    if not (ROOT / path.lstrip("/")).exists() and not (ROOT / path.lstrip("/")).is_symlink():
        return False
    if (PRISTINE / path.lstrip("/")).exists():
        return False
    return not ((ROOT / path.lstrip("/")).is_dir() and inside("dpkg", "-S", path, check=False).returncode == 0)


left = [path for path in files if still_there(path)]
check(not left, f"the purge leaves none of the package's {len(files)} files and folders: {left[:10]}")
left = game_files_left()
check(not left, f"nor any other file named for the game: {left[:10]}")
finish_script()
