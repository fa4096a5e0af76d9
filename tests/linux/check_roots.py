# SPDX-License-Identifier: MIT
"""The clean roots themselves: a command run in a copy of a root may write
anywhere in it, and fail, and still the cached root is unchanged, the copy's
mounts are gone with its folder, and the command's exit status comes back.
An arm64 root runs its programs under qemu-user while it is in use, and
afterwards qemu-aarch64 is no longer registered with binfmt_misc, which is
mounted nowhere on this machine.

    check_roots.py KIND"""
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
from harness import check, finish_script  # noqa: E402

root_sh = Path(__file__).resolve().parents[2] / "tools" / "linux" / "root.sh"
kind = sys.argv[1]
emulated = kind.endswith("-arm64")


def qemu_registered():
    """Whether binfmt_misc knows qemu-aarch64, seen through a mount of it
    that only this check's own mount namespace has."""
    look = "mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc && " \
           "test -e /proc/sys/fs/binfmt_misc/qemu-aarch64"
    return subprocess.run(["unshare", "--mount", "--propagation", "private", "sh", "-c", look],
                          capture_output=True).returncode == 0


def binfmt_mounted():
    return "binfmt_misc" in Path("/proc/self/mounts").read_text()


if emulated:
    registered_before = qemu_registered()
pristine = Path(subprocess.run([root_sh, "path", kind], check=True, capture_output=True,
                               text=True).stdout.strip())
probe = "etc/orvane-probe"
# /bin/sh of an arm64 root is an arm64 program: it runs only under qemu-user.
script = f'echo "$ORVANE_ROOT"; grep -c " $ORVANE_ROOT" /proc/self/mountinfo; ' \
         f'chroot "$ORVANE_ROOT" /bin/sh -c "echo written > /{probe} && rm /etc/hostname"; ' \
         f'cat "$ORVANE_ROOT/{probe}"; exit 3'
result = subprocess.run([root_sh, "with", kind, "--", "sh", "-c", script], capture_output=True, text=True)
lines = result.stdout.split() + ["", "", ""]
check(result.returncode == 3, f"the command's exit status comes back (3, got {result.returncode}) "
      f"{result.stderr}")
copy, mounts = Path(lines[0]), int(lines[1] or 0)
check(lines[2] == "written", f"the root's own shell wrote into the copy ({lines[2]!r})")
check(mounts >= 4, f"the copy had its overlay, /proc, /dev/shm and /dev/pts mounted ({mounts})")
check(not copy.parent.exists(), f"after the failure the copy is unmounted and removed ({copy.parent})")
check(not (pristine / probe).exists() and (pristine / "etc" / "hostname").exists(),
      "what the command wrote and removed in the copy left the cached root as it was")
if emulated:
    check(not binfmt_mounted(), "binfmt_misc is not mounted here after the root was used")
    check(registered_before or not qemu_registered(),
          "qemu-aarch64 is no longer registered with binfmt_misc after the failed command")
finish_script()
