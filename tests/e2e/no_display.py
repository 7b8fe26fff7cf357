#!/usr/bin/env python3
"""Started where no display can be reached, each program (the window, the
lesson window) prints the same one clear line, in Bulgarian with the English
beside it, and ends with status 1: no abort, no platform plugin's advice to
reinstall, no core file.

usage: no_display.py PROGRAM..."""
import os
import subprocess
import sys
import tempfile

from tovalesk_test import Checks

check = Checks()
# A display number that no server has, in a socket folder of our own.
CASES = [("no DISPLAY and no WAYLAND_DISPLAY", {}),
         ("a DISPLAY nobody serves", {"DISPLAY": ":4097"}),
         ("a WAYLAND_DISPLAY nobody serves", {"WAYLAND_DISPLAY": "tovalesk-nobody", "QT_QPA_PLATFORM": "wayland"})]
seen = set()
for program in map(os.path.abspath, sys.argv[1:]):
    who = os.path.basename(program)
    for name, settings in CASES:
        with tempfile.TemporaryDirectory() as runtime:
            env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
            env.update(settings, XDG_RUNTIME_DIR=runtime)
            done = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30, cwd=runtime)
            lines = done.stderr.strip().splitlines()
            check(f"{who}, {name}: status 1", done.returncode == 1, done.returncode)
            check(f"{who}, {name}: one line, Bulgarian and English",
                  len(lines) == 1 and "няма достъпен екран" in lines[0] and "no display to open the window on" in lines[0],
                  lines)
            check(f"{who}, {name}: no core file", not any(n.startswith("core") for n in os.listdir(runtime)))
            seen.add((name, lines[0] if lines else ""))
# Every program says the same line for the same trouble.
check("the programs say the same line", len(seen) == len(CASES), sorted(seen))
check.finish()
