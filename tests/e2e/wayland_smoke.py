#!/usr/bin/env python3
"""The real program under Wayland: Weston's X11 backend inside Xvfb (the
pixman renderer, so that pixels are exact), the program on Qt's wayland
platform, clicks from xdotool through Weston. The window appears with the
base picture on its canvas, tells the compositor the desktop entry's id, a
click starts a reveal that a screenshot shows, and the canvas returns to the
base picture. Skipped (status 77) where Weston or Qt's Wayland plugin is
missing.

usage: wayland_smoke.py PROGRAM APP_ID RESOURCES"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

import numpy as np

from tovalesk_test import Checks, Layout, XSession, load_rgb, shows_second

SKIP = 77
program, app_id, resources = sys.argv[1], sys.argv[2], sys.argv[3]
if not shutil.which("weston") or not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
    print("weston or Qt's Wayland platform plugin is missing: skipped")
    sys.exit(SKIP)

layout = Layout()
check = Checks()
BASE = load_rgb(os.path.join(resources, "base.jpg"))
SECOND = load_rgb(os.path.join(resources, "second.jpg"))
HEIGHT, WIDTH = BASE.shape[:2]


def find_canvas(screen):
    """Where the base picture lies on the screen, pixel for pixel, or None."""
    ys, xs = np.nonzero(np.all(screen == BASE[0, 0], axis=2))
    for y, x in zip(ys, xs):
        if y + HEIGHT <= screen.shape[0] and x + WIDTH <= screen.shape[1] and \
                np.array_equal(screen[y:y + HEIGHT, x:x + WIDTH], BASE):
            return int(x), int(y)
    return None


with XSession(1024, 768, window_manager=False) as X, tempfile.TemporaryDirectory() as runtime:
    os.chmod(runtime, 0o700)
    socket = "tovalesk-wayland"
    weston = subprocess.Popen(["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={socket}",
                               "--width=800", "--height=600", "--idle-time=0"],
                              env=dict(X.env, XDG_RUNTIME_DIR=runtime), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    app = None
    try:
        deadline = time.time() + 20
        while not os.path.exists(os.path.join(runtime, socket)) and time.time() < deadline:
            time.sleep(0.1)
        check("Weston runs inside Xvfb", os.path.exists(os.path.join(runtime, socket)))
        env = {k: v for k, v in X.env.items() if k != "DISPLAY"}
        env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client")
        app = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)
        canvas, deadline = None, time.time() + 20
        while canvas is None and time.time() < deadline and app.poll() is None:
            time.sleep(0.2)
            canvas = find_canvas(X.grab(0, 0, 1024, 768))
        check("the window appears with the base picture on its canvas", canvas is not None)
        if canvas is None:
            check.finish()
        inner = layout.canvas()
        origin = (canvas[0] - inner[0], canvas[1] - inner[1])
        point = layout.option_point(8)
        # Weston follows the pointer from the moment it enters its window:
        # leave it first, then come in to the button.
        X.run("xdotool", "mousemove", "1000", "760", "sleep", "0.2", "mousemove", str(origin[0] + point[0]),
              str(origin[1] + point[1]), "sleep", "0.2", "click", "1")
        revealed, deadline = 0.0, time.time() + 5
        while revealed < 0.02 and time.time() < deadline:
            revealed = float(shows_second(X.grab(*canvas, WIDTH, HEIGHT), BASE, SECOND).mean())
        check("a click starts a reveal that a screenshot shows", revealed >= 0.02, f"{revealed:.3f} revealed")
        back, deadline = False, time.time() + 10
        while not back and time.time() < deadline:
            time.sleep(0.2)
            back = np.array_equal(X.grab(*canvas, WIDTH, HEIGHT), BASE)
        check("the canvas returns to the base picture", back)
    finally:
        if app:
            app.terminate()
            protocol = app.communicate(timeout=10)[1]
            check(f"the window tells the compositor the desktop entry's id, {app_id}",
                  f'set_app_id("{app_id}")' in protocol)
        weston.terminate()
        weston.wait(timeout=10)
check.finish()
