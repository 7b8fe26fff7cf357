#!/usr/bin/env python3
"""Started where no display can be reached, the program prints one clear
line, in Bulgarian with the English beside it, and ends with status 1: no
abort, no platform plugin's advice to reinstall.

usage: no_display.py PROGRAM"""
import os
import subprocess
import sys
import tempfile

from tovalesk_test import Checks

program = sys.argv[1]
check = Checks()
with tempfile.TemporaryDirectory() as runtime:
    # A display number that no server has, in a socket folder of our own.
    CASES = [("no DISPLAY and no WAYLAND_DISPLAY", {}),
             ("a DISPLAY nobody serves", {"DISPLAY": ":4097"}),
             ("a WAYLAND_DISPLAY nobody serves", {"WAYLAND_DISPLAY": "tovalesk-nobody", "QT_QPA_PLATFORM": "wayland"})]
    for name, settings in CASES:
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(settings, XDG_RUNTIME_DIR=runtime)
        done = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30)
        lines = done.stderr.strip().splitlines()
        check(f"{name}: status 1", done.returncode == 1, done.returncode)
        check(f"{name}: one line, Bulgarian and English",
              len(lines) == 1 and "няма достъпен екран" in lines[0] and "no display to open the window on" in lines[0],
              lines)
check.finish()
