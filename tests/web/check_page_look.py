#!/usr/bin/env python3
"""The page's form beside the window's, at rest: the real window in Xvfb and
the page at factor 1 in a browser, pixel for pixel. Where the two text
engines differ by design, the glyphs' (and the option circles') anti-aliasing
within 3 pixels of their ink, and the text box's scroll bar, which a browser
draws its own way, are left out; every other pixel (the pictures, the
borders, the frame's edge, the backgrounds) must be equal.

usage: check_page_look.py WINDOW SITE BROWSER"""
import os
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image

from tovalesk_test import Checks, Layout, XSession

WINDOW, SITE, BROWSER = sys.argv[1], sys.argv[2], sys.argv[3]
layout = Layout()
check = Checks()


def near_ink(rgb, reach=3):
    """Pixels within `reach` of a dark one: glyphs and the circles' rings."""
    ink = rgb.sum(axis=2) < 450
    out = ink.copy()
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            out |= np.roll(np.roll(ink, dy, axis=0), dx, axis=1)
    return out


with tempfile.TemporaryDirectory() as scratch:
    shot = os.path.join(scratch, "page.png")
    done = subprocess.run(["node", os.path.join(os.path.dirname(os.path.abspath(__file__)), "form-shot.mjs"), SITE,
                          shot, BROWSER], capture_output=True, text=True)
    check("the page's form is photographed", done.returncode == 0, done.stderr.strip()[-400:])
    with XSession(window_manager=False) as X:
        program = subprocess.Popen([WINDOW], env=X.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = X.find_window(program, layout.title())
        check("the window opens", window is not None)
        if window is not None and done.returncode == 0:
            import time
            time.sleep(0.5)
            x, y, w, h = X.geometry(window)
            desktop = X.grab(x, y, w, h).astype(int)
            page = np.asarray(Image.open(shot).convert("RGB")).astype(int)
            check("the same size", desktop.shape == page.shape, f"{desktop.shape} and {page.shape}")
            if desktop.shape == page.shape:
                left_out = near_ink(desktop) | near_ink(page)
                # The pictures are compared whole: a photograph has dark pixels of its own.
                for name in ("Picture1",):
                    bx, by, bw, bh = layout.box(name)
                    left_out[by:by + bh, bx:bx + bw] = False
                tx, ty, tw, th = layout.box("Text1(0)")
                bar = 2 + 15  # the border and a scroll bar's width
                left_out[ty:ty + th, tx + tw - bar:tx + tw] = True
                differs = (np.abs(desktop - page).sum(axis=2) > 0) & ~left_out
                ys, xs = np.nonzero(differs)
                check("outside the glyphs and the scroll bar, every pixel as the window's",
                      differs.sum() == 0, f"{differs.sum()} differ, first at {list(zip(xs.tolist(), ys.tolist()))[:8]}")
        program.terminate()
        program.wait(timeout=10)

check.finish()
