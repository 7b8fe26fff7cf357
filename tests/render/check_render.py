#!/usr/bin/env python3
"""tovalesk-render's outputs decoded back (with Pillow) and checked against
the photographs and against each other, and its errors.

usage: check_render.py RENDER RESOURCES"""
import os
import subprocess
import sys
import tempfile

import numpy as np

from tovalesk_test import Checks, Layout, frames_of, load_rgb

RENDER, RESOURCES = sys.argv[1], sys.argv[2]
W, H = Layout().picture
check = Checks()


def render(*args, tty=False):
    command = [RENDER, *args]
    if tty:  # a terminal on standard error, as a teacher's shell has
        command = ["script", "-qec", " ".join(command), "/dev/null"]
    return subprocess.run(command, capture_output=True, text=True)


def same(a, b):
    return a.shape == b.shape and bool(np.array_equal(a, b))


BASE = load_rgb(os.path.join(RESOURCES, "base.jpg"))
SECOND = load_rgb(os.path.join(RESOURCES, "second.jpg"))

with tempfile.TemporaryDirectory() as out:
    # frames: the canvas after every tick of a vertical mode.
    done = render("frames", "--mode", "0", "--out", f"{out}/v")
    frames = sorted(os.listdir(f"{out}/v")) if done.returncode == 0 else []
    check("frames of mode 0: one for each of its 33 ticks", len(frames) == 33 and frames[0] == "frame-0001.png",
          f"{len(frames)} frames")
    if len(frames) == 33:
        check("the frame before the finishing tick is the second picture",
              same(load_rgb(f"{out}/v/frame-0032.png"), SECOND))
        check("the finishing tick's frame is the base picture", same(load_rgb(f"{out}/v/frame-0033.png"), BASE))
        first = load_rgb(f"{out}/v/frame-0001.png")
        check("tick 1 shows the top strip of 3 rows and no more",
              same(first[:3], SECOND[:3]) and same(first[3:], BASE[3:]))

    # frames from a click sequence, as for tovalesk-trace: mode 3 for 5 ticks, then mode 9 to its end.
    sequence = ["click:3", "tick*5", "click:9", "run"]
    done = render("frames", *sequence, "--out", f"{out}/seq")
    trace = os.path.join(os.path.dirname(RENDER), "tovalesk-trace")
    ticks = subprocess.run([trace, *sequence], capture_output=True, text=True).stdout.count("\ntick ") + 1
    check("frames of a click sequence: one for each tick the trace prints",
          done.returncode == 0 and len(os.listdir(f"{out}/seq")) == ticks, f"{ticks} ticks")

    # animation: decoded back frame by frame.
    done = render("animation", "--mode", "0", "--out", f"{out}/a.webp")
    check("animation of mode 0 written", done.returncode == 0, done.stderr.strip())
    if done.returncode == 0:
        frames = frames_of(f"{out}/a.webp")
        delays = [duration for _, duration in frames]
        check("34 frames at 50 ms (the base picture, then a frame a tick), the last held",
              delays == [50] * 33 + [1000], " ".join(map(str, delays)))
        if len(frames) == 34:
            check("the animation starts on the base picture", same(frames[0][0], BASE))
            check("its frame before the finishing tick is the second picture", same(frames[32][0], SECOND))
            check("it ends on the base picture", same(frames[33][0], BASE))

    # arrival: the first and the last tick's colours where the first and last rectangles lie.
    for mode, first_at, last_at in ((9, (135, 105), (0, 0)), (0, (100, 1), (100, 106))):
        done = render("arrival", "--mode", str(mode), "--out", f"{out}/arr{mode}.png")
        if done.returncode != 0:
            check(f"arrival map of mode {mode}", False, done.stderr.strip())
            continue
        arrival = load_rgb(f"{out}/arr{mode}.png")
        pixel = lambda x, y: bytes(arrival[y, x])
        legend_first, legend_last = pixel(12, 215 + 6), pixel(12 + 249, 215 + 6)
        check(f"arrival map of mode {mode}: the first rectangle has the legend's first colour",
              pixel(*first_at) == legend_first, f"{pixel(*first_at).hex()} vs {legend_first.hex()}")
        check(f"arrival map of mode {mode}: the last reached pixels have the legend's last colour"
              if mode == 9 else f"arrival map of mode {mode}: the middle, reached last, is far along the legend",
              pixel(*last_at) == legend_last if mode == 9 else pixel(*last_at) not in (legend_first, b"\xff\xff\xff"))

    # sheet: each tile is that mode's canvas at the fraction of its run.
    done = render("sheet", "--at", "0.5", "--out", f"{out}/sheet.png")
    check("contact sheet written", done.returncode == 0, done.stderr.strip())
    if done.returncode == 0:
        render("frames", "--mode", "3", "--out", f"{out}/h")
        left, top = 10 + 3 * (W + 10), 40
        tile = load_rgb(f"{out}/sheet.png")[top:top + H, left:left + W]
        check("the tile of mode 3 is its canvas after tick 11 of 22", same(tile, load_rgb(f"{out}/h/frame-0011.png")))

    # errors: a message naming the trouble, status 2, nothing half-written.
    blocker = f"{out}/a-file"
    open(blocker, "w").close()
    os.makedirs(f"{out}/busy/frame-0005.png")  # a folder where the fifth frame should go
    for args, says in [
        (["arrival", "--mode", "11", "--out", f"{out}/x.png"], "unknown mode 11"),
        (["frames", "--mode", "x", "--out", f"{out}/x"], "unknown mode x"),
        (["sheet", "--at", "2", "--out", f"{out}/x.png"], "--at"),
        (["sheet", "--out", f"{blocker}/sheet.png"], f"cannot write into {blocker}"),
        (["animation", "--mode", "1", "--out", f"{blocker}/a.webp"], f"cannot write into {blocker}"),
        (["frames", "--mode", "1", "--out", f"{blocker}/frames"], f"{blocker}/frames"),
        (["frames", "--mode", "1", "--out", f"{out}/busy"], f"{out}/busy/frame-0005.png"),
    ]:
        done = render(*args)
        check(f"{' '.join(args[:3])}...: status 2 naming the trouble", done.returncode == 2 and says in done.stderr,
              done.stderr.strip().splitlines()[-1] if done.stderr.strip() else "")
    check("a failed run of frames leaves none of its frames",
          sorted(os.listdir(f"{out}/busy")) == ["frame-0005.png"], str(sorted(os.listdir(f"{out}/busy"))))
    check("nothing half-written next to the files asked for", not any(name.startswith("x") for name in os.listdir(out)))
    done = render("bogus")
    check("an unknown command gets the usage and status 2", done.returncode == 2 and "usage" in done.stderr)
    done = render("--help")
    check("--help prints the usage", done.returncode == 0 and "arrival" in done.stdout)
    done = render("frames", "--mode", "7", "--out", f"{out}/tty", tty=True)
    check("a progress line on a terminal", "frame 43/43" in done.stdout + done.stderr)
    done = render("frames", "--mode", "7", "--out", f"{out}/notty")
    check("and none elsewhere", "frame 43/43" not in done.stderr)

check.finish()
