# SPDX-License-Identifier: MIT
"""The main program, traced through the title and a menu, reads files only
from its Assets folder and the system's own places (libraries, fonts, X, GL
and audio configuration), writes nothing but the graphics driver's shader
cache, and connects to nothing but the X server (and the audio system)."""
import os
import re
import subprocess
import time

from harness import BUILD, check, finger_tap

build = BUILD

SYSTEM_READ = ("/usr/", "/lib/", "/lib64/", "/etc/", "/proc/", "/sys/", "/dev/", "/tmp/.X11-unix/")
# Per-user configuration the X, GL and audio libraries look for.
HOME_READ = (".cache/mesa_shader_cache", ".Xauthority", ".XCompose", ".Xdefaults", ".drirc", ".alsoftrc",
             ".config/alsoft.conf")
# OpenAL Soft also looks for a configuration beside the program.
PROGRAM_READ = (str(build / "alsoft.conf"),)
HOME_WRITE = (".cache/mesa_shader_cache",)
WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND")
# The name-service cache the driver may look up, and fails to.
ALLOWED_FAILED_CONNECT = ("/var/run/nscd/socket", "/run/nscd/socket")


def under(path, prefixes):
    return any(path == p.rstrip("/") or path.startswith(p) for p in prefixes)


def in_home(path, home, names):
    # ".Xdefaults" also covers ".Xdefaults-<host name>".
    return any(path.startswith(str(home / n)) for n in names)


def trace_the_program(screen, home, trace):
    """Runs the main program under strace through the title and a menu; the
    trace's lines."""
    env = dict(screen.env, HOME=str(home))
    env.pop("XDG_CONFIG_HOME", None)
    # Mesa takes its shader cache from here, or else from the password
    # database's home folder rather than HOME.
    env["XDG_CACHE_HOME"] = str(home / ".cache")
    with open(trace.with_suffix(".log"), "w+") as log:
        game = subprocess.Popen(["strace", "-f", "-qq", "-o", str(trace), "-e",
                                 "trace=openat,open,creat,connect,socket", str(build / "pelikorn")],
                                cwd=build, env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            time.sleep(8)
            check(game.poll() is None, "the traced program is running")
            finger_tap(screen, 900, 300)   # the title
            finger_tap(screen, 625, 605)   # credits
            finger_tap(screen, 100, 600)   # back
            screen.hold_key("Escape")
            code = game.wait(timeout=20)
            check(code == 0, f"Escape closes the traced program with exit code 0 (got {code})")
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
    return trace.read_text().splitlines()


opens = re.compile(r'^\d+\s+(openat|open|creat)\((?:AT_FDCWD, |\d+, )?"((?:[^"\\]|\\.)*)"(?:, ([A-Z_|0-9]+))?')
result_of = re.compile(r'=\s*(-?\d+)[^=]*$')
connects = re.compile(r'^\d+\s+connect\(\d+, \{sa_family=(\w+)(.*?)\}')
sockets = re.compile(r'^\d+\s+socket\((\w+),')


def test_the_program_reads_writes_and_connects_only_where_it_should(start_screen, tmp_path):
    home = tmp_path / "home"
    home.mkdir()
    lines = trace_the_program(start_screen(1280, 720), home, tmp_path / "pelikorn.strace")
    read_outside, writes, bad_connects, bad_sockets, assets_read = [], [], [], [], 0
    for line in lines:
        m = opens.match(line)
        if m:
            call, path, flags = m.group(1), m.group(2), m.group(3) or ""
            r = result_of.search(line)
            result = int(r.group(1)) if r else 0  # unfinished: the result comes later
            absolute = os.path.normpath(path if path.startswith("/") else str(build / path))
            writing = call == "creat" or any(f in flags.split("|") for f in WRITE_FLAGS)
            if writing:
                # Devices are opened read-write to talk to them, not to store anything.
                if not (in_home(absolute, home, HOME_WRITE) or absolute.startswith("/dev/")):
                    writes.append(line)
            elif path.startswith("Assets/"):
                assets_read += result >= 0
            elif not (under(absolute, SYSTEM_READ) or in_home(absolute, home, HOME_READ) or absolute in PROGRAM_READ):
                read_outside.append(line)
            continue
        m = connects.match(line)
        if m:
            family, address = m.group(1), m.group(2)
            r = result_of.search(line)
            result = int(r.group(1)) if r else 0
            if family != "AF_UNIX":
                bad_connects.append(line)
            elif "/tmp/.X11-unix/" in address or "pulse" in address:
                pass
            elif result < 0 and any(a in address for a in ALLOWED_FAILED_CONNECT):
                pass
            else:
                bad_connects.append(line)
            continue
        m = sockets.match(line)
        # The window library listens to the kernel's device events for joysticks.
        if m and m.group(1) not in ("AF_UNIX", "AF_LOCAL") and "NETLINK_KOBJECT_UEVENT" not in line:
            bad_sockets.append(line)

    print(f"{len(lines)} traced calls, {assets_read} files read from Assets")
    check(len(lines) > 50 and assets_read > 50, "the trace holds the program's loads")
    check(not read_outside, "reads only from Assets and the system's places" +
          "".join("\n   " + l for l in read_outside[:20]))
    check(not writes, "writes nothing but the shader cache" + "".join("\n   " + l for l in writes[:20]))
    check(not bad_connects, "connects only to the X server" + "".join("\n   " + l for l in bad_connects[:20]))
    check(not bad_sockets, "opens no network socket" + "".join("\n   " + l for l in bad_sockets[:20]))
