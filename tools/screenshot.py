#!/usr/bin/env python3
"""Makes docs/screenshot.png: the real program in Xvfb under Openbox, caught
in the middle of a traversal of "Диагонал от център".

usage: tools/screenshot.py PROGRAM [OUTPUT]"""
import os
import subprocess
import sys
import time

program = sys.argv[1]
output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "docs", "screenshot.png")

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XSession  # noqa: E402

X = XSession()
env = X.env
app = None
try:
    time.sleep(0.5)
    app = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
    window = X.find_window(app)
    time.sleep(0.5)
    x, y = X.geometry(window)[:2]
    # Option1(9), 12 ticks into its 22.
    X.click_option((x, y), 9)
    time.sleep(12 * 0.05 + 0.02)
    # The frame that Openbox draws sits around the client area: keep its title bar.
    top = max(0, y - 22)
    subprocess.run(["import", "-window", "root", "-crop", f"{467 + 2}x{375 + (y - top) + 1}+{x - 1}+{top}", "+repage",
                    output], env=env, check=True)
    print(output)
finally:
    if app:
        app.terminate()
    X.close()
