#!/usr/bin/env python3
"""Without "Times New Roman" and its metric twin Liberation Serif the program
still starts, and says once which package brings the font; with the fonts it
says nothing of the kind. Run on the offscreen platform, each case with a
font configuration of its own.

usage: missing_font.py PROGRAM"""
import glob
import os
import subprocess
import sys
import tempfile
import time

from tovalesk_test import Checks

SKIP = 77
program = sys.argv[1]
check = Checks()
# The machine's fonts but Times New Roman and Liberation, then with Liberation.
others = [folder for folder in glob.glob("/usr/share/fonts/truetype/*")
          if "liberation" not in folder and "msttcorefonts" not in folder]
liberation = "/usr/share/fonts/truetype/liberation2"
if not others or not os.path.isdir(liberation):
    print("no font folder but Liberation's, or no Liberation: skipped")
    sys.exit(SKIP)
CASES = [("other fonts only", others, 1), ("Liberation fonts too", [*others, liberation], 0)]
for name, folders, warnings in CASES:
    with tempfile.TemporaryDirectory() as work:
        config = os.path.join(work, "fonts.conf")
        with open(config, "w") as file:
            file.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
                       + "".join(f"  <dir>{folder}</dir>\n" for folder in folders)
                       + f"  <cachedir>{work}/cache</cachedir>\n</fontconfig>\n")
        env = dict(os.environ, FONTCONFIG_FILE=config, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=work)
        os.chmod(work, 0o700)
        started = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)
        time.sleep(2.0)
        running = started.poll() is None
        started.terminate()
        lines = [line for line in started.communicate(timeout=10)[1].splitlines() if "fonts-liberation2" in line]
        check(f"{name}: the program starts and runs", running)
        check(f"{name}: {warnings} line naming the package fonts-liberation2", len(lines) == warnings, lines)
check.finish()
