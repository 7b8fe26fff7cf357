#!/usr/bin/env python3
"""The real program in a real X server: Xvfb with the Openbox window manager,
clicks from xdotool, and screenshots read back and checked pixel by pixel.

For a vertical, a horizontal and a diagonal mode (and one more of each kind
of direction), screenshots taken during the traversal must each match the
canvas of some tick of that mode's run (the rectangles come from
tovalesk-trace), later screenshots later ticks, and after the run the canvas
is the base picture again. The window refuses to be resized, and a test
build whose engine overflows reports the error once and exits with status 3.
"""
import argparse
import os
import random
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument("--program", required=True)
parser.add_argument("--fault", action="append", default=[], help="KIND=PROGRAM, a test build with that fault")
parser.add_argument("--trace", required=True)
parser.add_argument("--resources", required=True)
args = parser.parse_args()

PICTURE_W, PICTURE_H = 274, 205
SCREEN_W, SCREEN_H = 800, 600
CANVAS_INNER = (8 + 2, 32 + 2)  # Picture1 at (120, 480) twips, 2-pixel border
results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(f"{'ok  ' if ok else 'FAIL'} {name}{': ' + detail if detail else ''}", flush=True)


def rgb_of(path):
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    assert len(data) == PICTURE_W * PICTURE_H * 3, path
    return data


def screen_canvas(origin):
    """The canvas's inner area as the X server has it, as RGB bytes."""
    x, y = origin[0] + CANVAS_INNER[0], origin[1] + CANVAS_INNER[1]
    shot = subprocess.run(["import", "-window", "root", "-crop", f"{PICTURE_W}x{PICTURE_H}+{x}+{y}", "-depth", "8",
                           "rgb:-"], capture_output=True, env=X.env, check=True).stdout
    assert len(shot) == PICTURE_W * PICTURE_H * 3
    return shot


def classify(shot):
    """For each pixel: True where it shows the second picture. The two
    photographs differ strongly almost everywhere, so the nearer one tells."""
    out = bytearray(PICTURE_W * PICTURE_H)
    for i in range(PICTURE_W * PICTURE_H):
        s = shot[3 * i:3 * i + 3]
        b = BASE[3 * i:3 * i + 3]
        c = SECOND[3 * i:3 * i + 3]
        db = abs(s[0] - b[0]) + abs(s[1] - b[1]) + abs(s[2] - b[2])
        dc = abs(s[0] - c[0]) + abs(s[1] - c[1]) + abs(s[2] - c[2])
        out[i] = dc < db
    return out


def tick_masks(mode):
    """The canvas after each tick of a run from the idle state, as masks of
    the second picture; the finishing tick is left out (it restores the base
    picture). A pixel belongs to a rectangle when its centre lies in it."""
    lines = subprocess.run([args.trace, f"click:{mode}", "run"], capture_output=True, text=True,
                           check=True).stdout.splitlines()
    masks, mask = [], bytearray(PICTURE_W * PICTURE_H)
    for line in lines:
        if line.startswith("paint "):
            left, top, width, height = line.split()[1:]
            left, top = float(left), float(top)
            xs = [x for x in range(PICTURE_W)
                  if width == "full" or left <= 15 * x + 7.5 < left + float(width)]
            for y in range(PICTURE_H):
                if height == "full" or top <= 15 * y + 7.5 < top + float(height):
                    for x in xs:
                        mask[y * PICTURE_W + x] = 1
        elif line.startswith("advance"):
            masks.append(bytes(mask))
    return masks


def base_again(origin, timeout):
    """Whether the canvas shows the base picture within `timeout` seconds: a
    busy machine delays ticks, and Qt drops the ones it missed."""
    deadline = time.time() + timeout
    while True:
        if agreement(classify(screen_canvas(origin)), bytes(PICTURE_W * PICTURE_H)) > 0.995:
            return True
        if time.time() > deadline:
            return False
        time.sleep(0.1)


def spreads_well(scores):
    """Each screenshot is some tick's canvas. One taken between the flushes
    of a tick's rectangles shows a strip less, so a few may fall a little
    short; most must match exactly."""
    return all(score > 0.97 for score in scores) and sum(score > 0.999 for score in scores) * 2 >= len(scores)


def agreement(seen, mask):
    return sum(1 for a, b in zip(seen, mask) if a == b) / len(mask)


X = XSession()
BASE = rgb_of(os.path.join(args.resources, "base.jpg"))
SECOND = rgb_of(os.path.join(args.resources, "second.jpg"))

try:
    program = subprocess.Popen([args.program], env=X.env, stderr=subprocess.PIPE, text=True)
    window = X.find_window(program)
    check("the window opens", window is not None)
    if window is None:
        sys.exit(1)
    time.sleep(0.3)
    x, y, width, height = X.geometry(window)
    check("client area is 467 x 375", (width, height) == (467, 375), f"{width} x {height}")
    origin = (x, y)
    opening = classify(screen_canvas(origin))
    check("the canvas opens on the base picture", agreement(opening, bytes(len(opening))) > 0.995)

    for mode, kind in [(0, "vertical"), (4, "horizontal"), (7, "diagonal"), (9, "diagonal from the centre")]:
        masks = tick_masks(mode)
        X.click_option(origin, mode)
        started = time.time()
        matched = []
        duration = 0.05 * (len(masks) + 1)
        while time.time() - started < duration - 0.2:
            seen = classify(screen_canvas(origin))
            scores = [agreement(seen, m) for m in masks]
            best = max(range(len(masks)), key=scores.__getitem__)
            matched.append((best + 1, scores[best]))
        ticks = [t for t, s in matched]
        check(f"mode {mode} ({kind}) spreads as its ticks prescribe",
              len(matched) >= 2 and spreads_well([s for _, s in matched]) and ticks == sorted(ticks) and ticks[-1] > ticks[0],
              ", ".join(f"tick {t} at {s:.4f}" for t, s in matched))
        time.sleep(max(0.0, started + duration + 0.2 - time.time()))
        check(f"mode {mode}: after the run the canvas is the base picture", base_again(origin, 5.0))

    # The window keeps its size: asked by a program, and dragged by its corner.
    X.run("xdotool", "windowsize", window, "700", "500")
    time.sleep(0.3)
    check("a resize request leaves the size", X.geometry(window)[2:] == (467, 375))
    hints = X.run("xprop", "-id", window, "WM_NORMAL_HINTS").stdout
    check("the window manager is told min = max = 467 x 375",
          "minimum size: 467 by 375" in hints and "maximum size: 467 by 375" in hints)
    corner = (x + width + 1, y + height + 1)
    X.run("xdotool", "mousemove", str(corner[0]), str(corner[1]), "mousedown", "1", "mousemove",
        str(corner[0] + 120), str(corner[1] + 90), "sleep", "0.2", "mouseup", "1")
    time.sleep(0.3)
    check("dragging the corner leaves the size", X.geometry(window)[2:] == (467, 375))

    # A class of pupils: hundreds of clicks on random buttons, faster than the
    # ticks, most of them in the middle of traversals.
    seed = int(os.environ.get("TOVALESK_STORM_SEED", "20261213"))
    rnd = random.Random(seed)
    chain = []
    for _ in range(300):
        px, py = X.option_point(origin, rnd.randrange(11))
        chain += ["mousemove", str(px), str(py), "mousedown", "1", "mouseup", "1", "sleep", "0.015"]
    started = time.time()
    X.run("xdotool", *chain)
    storm = time.time() - started
    check(f"a storm of 300 clicks (seed {seed}, {storm:.1f} s) leaves the program running", program.poll() is None)
    # Right after a reset the canvas shows the base picture until the next
    # click's first tick, so look for a little while.
    landed, deadline = 0, time.time() + 1.0
    while landed == 0 and time.time() < deadline:
        landed = sum(classify(screen_canvas(origin)))
    check("the clicks landed: a traversal runs as the storm ends", landed > 0, f"{landed} pixels revealed")
    time.sleep(2.2)  # the longest traversal is 43 ticks
    check("after the storm the last traversal ends on the base picture", base_again(origin, 8.0))
    X.click_option(origin, 8)
    revealed, deadline = 0.0, time.time() + 3.0
    while revealed < 0.02 and time.time() < deadline:
        time.sleep(0.1)
        seen = classify(screen_canvas(origin))
        revealed = sum(seen) / len(seen)
    check("and it answers the next click", 0.02 <= revealed < 1.0, f"{revealed:.3f} revealed")
    program.terminate()
    program.wait(timeout=5)

    # Each kind of run-time error, on purpose: (kind, option button, what the report names).
    faults = {"overflow": (0, "Overflow"), "toolkit": (3, "PaintPicture failed"),
              "floating_point": (6, "Floating-point error")}
    for kind, program_path in (f.split("=", 1) for f in args.fault):
        button, expected = faults[kind]
        faulty = subprocess.Popen([program_path], env=X.env, stderr=subprocess.PIPE, text=True)
        window = X.find_window(faulty)
        check(f"{kind}: the test build opens", window is not None)
        if window is None:
            faulty.kill()
            continue
        time.sleep(0.3)
        X.click_option(X.geometry(window)[:2], button)
        box = X.find_window(faulty, name="^Tovalesk$", timeout=5)
        check(f"{kind}: the error is reported in a message box", box is not None)
        time.sleep(0.5)  # ticks keep coming while the box is open
        check(f"{kind}: the program waits for the user", faulty.poll() is None)
        if box is not None:
            # The keyboard itself, through XTEST: a key sent to one window
            # could leave Return held down once that window is gone.
            X.run("xdotool", "windowactivate", "--sync", box, "key", "Return")
        try:
            status = faulty.wait(timeout=10)
        except subprocess.TimeoutExpired:
            faulty.kill()
            status = None
        errors = [line for line in faulty.stderr.read().splitlines() if "Грешка" in line]
        check(f"{kind}: the program ends with status 3", status == 3, str(status))
        check(f"{kind}: one report line on standard error", len(errors) == 1 and expected in errors[0], repr(errors))
finally:
    X.close()

print(f"{results.count(True)} passed, {results.count(False)} failed")
sys.exit(0 if all(results) else 1)
