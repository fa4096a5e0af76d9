# SPDX-License-Identifier: MIT
"""The clean roots themselves: a command run in a copy of a root may write
anywhere in it, and fail, and still the cached root is unchanged, the copy's
mounts are gone with its folder, and the command's exit status comes back.

    test_roots.py KIND"""
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
from harness import check, finish_script  # noqa: E402

root_sh = Path(__file__).resolve().parents[2] / "tools" / "linux" / "root.sh"
kind = sys.argv[1]
pristine = Path(subprocess.run([root_sh, "path", kind], check=True, capture_output=True,
                               text=True).stdout.strip())
probe = "etc/orvane-probe"
script = f'echo "$ORVANE_ROOT"; grep -c " $ORVANE_ROOT" /proc/self/mountinfo; ' \
         f'chroot "$ORVANE_ROOT" /bin/sh -c "echo x > /{probe} && rm /etc/hostname"; exit 3'
result = subprocess.run([root_sh, "with", kind, "--", "sh", "-c", script], capture_output=True, text=True)
lines = result.stdout.split()
check(result.returncode == 3, f"the command's exit status comes back (3, got {result.returncode}) "
      f"{result.stderr}")
copy, mounts = Path(lines[0]), int(lines[1])
check(mounts >= 4, f"the copy had its overlay, /proc, /dev/shm and /dev/pts mounted ({mounts})")
check(not copy.parent.exists(), f"after the failure the copy is unmounted and removed ({copy.parent})")
check(not (pristine / probe).exists() and (pristine / "etc" / "hostname").exists(),
      "what the command wrote and removed in the copy left the cached root as it was")
finish_script()
