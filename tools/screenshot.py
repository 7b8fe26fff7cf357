#!/usr/bin/env python3
"""Makes docs/screenshot.png: the real program in Xvfb under Openbox, caught
in the middle of a traversal of "Диагонал от център".

usage: tools/screenshot.py PROGRAM LAYOUT_JSON [OUTPUT]"""
import os
import subprocess
import sys
import time

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from tovalesk_test import Layout, XSession  # noqa: E402

program, layout = sys.argv[1], Layout(sys.argv[2])
output = sys.argv[3] if len(sys.argv) > 3 else os.path.join(os.path.dirname(__file__), "..", "docs", "screenshot.png")

X = XSession()
app = None
try:
    time.sleep(0.5)
    app = subprocess.Popen([program], env=X.env, stderr=subprocess.DEVNULL)
    window = X.find_window(app, layout.title())
    time.sleep(0.5)
    x, y = X.geometry(window)[:2]
    # Option1(9), 12 ticks into its 22.
    X.click(x + layout.option_point(9)[0], y + layout.option_point(9)[1])
    time.sleep(12 * layout.tick_seconds + 0.02)
    # The frame that Openbox draws sits around the client area: keep its title bar.
    top = max(0, y - 22)
    width, height = layout.client["width"], layout.client["height"]
    Image.fromarray(X.grab(x - 1, top, width + 2, height + (y - top) + 1)).save(output)
    print(output)
finally:
    if app:
        app.terminate()
    X.close()
