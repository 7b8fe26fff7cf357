#!/usr/bin/env python3
"""The lesson window on a classroom's screens, in Xvfb under Openbox, with and
without Qt's double scale: its frame lies wholly inside the screen, the
picture, read off the screen, is at the factor the screen takes. Where not
even factor 1 fits (a small screen at double scale), the window still lies
inside the screen and scrolls. (The words' sizes are read from the widgets
by the window's own tests.)

usage: check_lesson_screens.py LESSON RENDER"""
import os
import re
import subprocess
import sys
import tempfile
import time


from tovalesk_test import Checks, XSession, find_block, load_rgb

LESSON, RENDER = sys.argv[1], sys.argv[2]
TITLE = "урок"
check = Checks()


scratch = tempfile.TemporaryDirectory()
subprocess.run([RENDER, "frames", "--mode", "9", "--out", os.path.join(scratch.name, "f")], check=True)
canvas = load_rgb(os.path.join(scratch.name, "f", "frame-0012.png"))

for width, height, factor, least in [(1024, 768, 1, 2), (1280, 800, 1, 2), (1366, 768, 1, 2),
                                     (1920, 1080, 1, 3), (1024, 768, 2, 2), (1366, 768, 2, 2),
                                     (1920, 1080, 2, 2)]:
    name = f"{width} x {height}" + (", double scale" if factor == 2 else "")
    with XSession(width, height) as X:
        env = dict(X.env, QT_SCALE_FACTOR=str(factor))
        lesson = subprocess.Popen([LESSON, "--mode", "9", "--tick", "12", "--outlines", "off"], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = X.find_window(lesson, TITLE)
        check(f"{name}: the window opens", window is not None)
        if window is None:
            lesson.kill()
            continue
        time.sleep(1.0)
        x, y, w, h = X.geometry(window)
        extents = X.run("xprop", "-id", window, "_NET_FRAME_EXTENTS").stdout
        left, right, top, bottom = (int(v) for v in re.findall(r"\d+", extents.split("=")[-1])[:4]) \
            if "=" in extents else (0, 0, 0, 0)
        inside = x - left >= 0 and y - top >= 0 and x + w + right <= width and y + h + bottom <= height
        check(f"{name}: the whole window, frame included, lies inside the screen", inside,
              f"client {w}x{h} at {x},{y}, frame {left},{right},{top},{bottom}")
        # The screen pixels a picture pixel takes: the largest block size at
        # which the canvas of tick 12 is on the screen (once it is painted).
        shown = 0
        for _ in range(20):
            shot = X.grab(max(x, 0), max(y, 0), min(w, width - max(x, 0)), min(h, height - max(y, 0)))
            shown = next((s for s in range(8, 0, -1)
                          if find_block(shot, canvas.repeat(s, axis=0).repeat(s, axis=1)) is not None), 0)
            if shown:
                break
            time.sleep(0.25)
        check(f"{name}: the picture on the screen, {least} screen pixels or more to a picture pixel",
              shown >= least, f"{shown}")
        lesson.terminate()
        lesson.wait(timeout=10)

scratch.cleanup()
check.finish()
