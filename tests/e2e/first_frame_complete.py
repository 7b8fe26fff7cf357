#!/usr/bin/env python3
"""The first frame is complete: the screen as the program's first image put
to the X server leaves it (the program stopped right there by a preloaded
library) equals the settled window a second later, pixel for pixel, and
shows the base picture on the canvas. Not a timed test: it compares pictures.

usage: first_frame_complete.py PROGRAM STOP_LIBRARY RESOURCES"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import numpy as np

from tovalesk_test import Checks, Layout, XSession, load_rgb

program, stopper, resources = sys.argv[1], sys.argv[2], sys.argv[3]
layout = Layout()
check = Checks()
BASE = load_rgb(os.path.join(resources, "base.jpg"))
width, height = layout.client["width"], layout.client["height"]


def stopped(pid):
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rsplit(")", 1)[1].split()[0] == "T"


# LD_PRELOAD takes a list split at spaces and colons: the library is given
# from a folder whose path has neither, wherever the build is.
preload = tempfile.mkdtemp(prefix="tovalesk-preload-")
shutil.copy(stopper, os.path.join(preload, "stop.so"))
stopper = os.path.join(preload, "stop.so")

# No window manager: the window maps at the top-left corner, undecorated.
with XSession(window_manager=False) as X:
    app = subprocess.Popen([program], env=dict(X.env, LD_PRELOAD=stopper), stderr=subprocess.DEVNULL)
    try:
        deadline = time.time() + 20
        while app.poll() is None and not stopped(app.pid) and time.time() < deadline:
            time.sleep(0.01)
        check("the program stops at its first image put", app.poll() is None and stopped(app.pid))
        first = X.grab(0, 0, width, height)
        os.kill(app.pid, signal.SIGCONT)
        time.sleep(1.0)
        settled = X.grab(0, 0, width, height)
        x, y, w, h = layout.canvas()
        check("the first frame shows the base picture on the canvas", np.array_equal(first[y:y + h, x:x + w], BASE))
        differing = int(np.any(first != settled, axis=2).sum())
        check("the first frame is the settled window, pixel for pixel", differing == 0, f"{differing} pixels differ")
    finally:
        os.kill(app.pid, signal.SIGCONT)
        app.terminate()
        app.wait(timeout=10)
shutil.rmtree(preload)
check.finish()
