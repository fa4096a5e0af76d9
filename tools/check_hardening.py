#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks that programs were built hardened, from what readelf shows.

    check_hardening.py PROGRAM...

For each program: position independent (ELF type DYN with the PIE flag),
full RELRO (a GNU_RELRO segment and immediate binding), stack protection
(calls __stack_chk_fail) and fortified libc calls (calls some __*_chk).
Prints one line per program and exits 1 if any check fails.
"""
import os
import re
import subprocess
import sys


def readelf(*args):
    env = dict(os.environ, LC_ALL="C")
    return subprocess.run(["readelf", "-W", *args], check=True, capture_output=True, text=True,
                          env=env).stdout


def checks(program):
    header = readelf("--file-header", program)
    dynamic = readelf("--dynamic", program)
    segments = readelf("--program-headers", program)
    symbols = readelf("--dyn-syms", program)
    imported = set(re.findall(r"\bUND\s+([^\s@]+)", symbols))
    return {
        "PIE": re.search(r"Type:\s+DYN\b", header) is not None
               and re.search(r"FLAGS_1\).*\bPIE\b", dynamic) is not None,
        "RELRO": re.search(r"^\s*GNU_RELRO\b", segments, re.MULTILINE) is not None,
        "BIND_NOW": re.search(r"\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b", dynamic) is not None,
        "stack protector": "__stack_chk_fail" in imported,
        "fortify": any(re.fullmatch(r"__\w+_chk", name) and name != "__stack_chk_fail"
                       for name in imported),
    }


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    failed = False
    for program in sys.argv[1:]:
        result = checks(program)
        missing = [name for name, ok in result.items() if not ok]
        failed |= bool(missing)
        print(f"{program}: " + ("hardened" if not missing else "missing " + ", ".join(missing)))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
