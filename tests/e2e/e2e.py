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
import subprocess
import sys
import time

import numpy as np

from tovalesk_test import Checks, Layout, XSession, agreement, cover_mask, load_rgb, shows_second, trace_rects, wait_for

parser = argparse.ArgumentParser()
parser.add_argument("--program", required=True)
parser.add_argument("--fault", action="append", default=[], help="KIND=PROGRAM, a test build with that fault")
parser.add_argument("--trace", required=True)
parser.add_argument("--resources", required=True)
args = parser.parse_args()

LAYOUT = Layout()
CANVAS = LAYOUT.canvas()
TICK = LAYOUT.tick_seconds
check = Checks()
BASE = load_rgb(os.path.join(args.resources, "base.jpg"))
SECOND = load_rgb(os.path.join(args.resources, "second.jpg"))
NOTHING = np.zeros(BASE.shape[:2], dtype=bool)


def screen_canvas(origin):
    """Where the canvas shows the second picture, as the X server has it."""
    x, y, width, height = CANVAS
    return shows_second(X.grab(origin[0] + x, origin[1] + y, width, height), BASE, SECOND)


def tick_masks(mode):
    """The canvas after each tick of a run from the idle state, as masks of
    the second picture; the finishing tick is left out (it restores the base
    picture)."""
    lines = subprocess.run([args.trace, f"click:{mode}", "run"], capture_output=True, text=True,
                           check=True).stdout.splitlines()
    masks, rects = [], []
    for line in lines:
        if line.startswith("paint "):
            rects.append(trace_rects(line))
        elif line.startswith("advance"):
            masks.append(cover_mask(rects, LAYOUT.picture))
    return masks


def is_base(seen):
    return agreement(seen, NOTHING) > 0.995


def spreads_well(scores):
    """Each screenshot is some tick's canvas. One taken between the flushes
    of a tick's rectangles shows a strip less, so a few may fall a little
    short; most must match exactly."""
    return all(score > 0.97 for score in scores) and sum(score > 0.999 for score in scores) * 2 >= len(scores)


X = XSession()
try:
    program = subprocess.Popen([args.program], env=X.env, stderr=subprocess.PIPE, text=True)
    window = X.find_window(program, LAYOUT.title())
    check("the window opens", window is not None)
    if window is None:
        check.finish()
    time.sleep(0.3)
    x, y, width, height = X.geometry(window)
    client = (LAYOUT.client["width"], LAYOUT.client["height"])
    check(f"client area is {client[0]} x {client[1]}", (width, height) == client, f"{width} x {height}")
    origin = (x, y)
    check("the canvas opens on the base picture", is_base(screen_canvas(origin)))

    def click_option(index, at=origin):
        X.click(at[0] + LAYOUT.option_point(index)[0], at[1] + LAYOUT.option_point(index)[1])

    sample_times = []
    for mode, kind in [(0, "vertical"), (4, "horizontal"), (7, "diagonal"), (9, "diagonal from the centre")]:
        masks = tick_masks(mode)
        click_option(mode)
        # Screenshots until the canvas is the base picture again after the
        # run has shown: however slowly a busy machine plays it.
        matched, moved = [], False
        give_up = time.time() + 30 * TICK * (len(masks) + 1) + 10
        while time.time() < give_up:
            sampled = time.perf_counter()
            seen = screen_canvas(origin)
            if is_base(seen):
                if moved:
                    break
                continue
            moved = True
            scores = [agreement(seen, m) for m in masks]
            best = max(range(len(masks)), key=scores.__getitem__)
            matched.append((best + 1, scores[best]))
            sample_times.append(time.perf_counter() - sampled)
        ticks = [t for t, s in matched]
        check(f"mode {mode} ({kind}) spreads as its ticks prescribe",
              len(matched) >= 2 and spreads_well([s for _, s in matched]) and ticks == sorted(ticks) and ticks[-1] > ticks[0],
              f"{len(matched)} screenshots, ticks {ticks[0] if ticks else '-'} to {ticks[-1] if ticks else '-'}, "
              f"lowest agreement {min((s for _, s in matched), default=0):.4f}")
        check(f"mode {mode}: after the run the canvas is the base picture", moved and is_base(screen_canvas(origin)))
    print(f"a screenshot sampled and scored in {1000 * sorted(sample_times)[len(sample_times) // 2]:.1f} ms "
          f"(median of {len(sample_times)})")

    # The window keeps its size: asked by a program, and dragged by its corner.
    X.run("xdotool", "windowsize", window, "700", "500")
    time.sleep(0.3)
    check("a resize request leaves the size", X.geometry(window)[2:] == client)
    hints = X.run("xprop", "-id", window, "WM_NORMAL_HINTS").stdout
    check(f"the window manager is told min = max = {client[0]} x {client[1]}",
          f"minimum size: {client[0]} by {client[1]}" in hints and f"maximum size: {client[0]} by {client[1]}" in hints)
    corner = (x + width + 1, y + height + 1)
    X.run("xdotool", "mousemove", str(corner[0]), str(corner[1]), "mousedown", "1", "mousemove",
          str(corner[0] + 120), str(corner[1] + 90), "sleep", "0.2", "mouseup", "1")
    time.sleep(0.3)
    check("dragging the corner leaves the size", X.geometry(window)[2:] == client)

    # A class of pupils: hundreds of clicks on random buttons, faster than the
    # ticks, most of them in the middle of traversals.
    seed = int(os.environ.get("TOVALESK_STORM_SEED", "20261213"))
    rnd = random.Random(seed)
    chain = []
    for _ in range(300):
        px, py = LAYOUT.option_point(rnd.randrange(11))
        chain += ["mousemove", str(x + px), str(y + py), "mousedown", "1", "mouseup", "1", "sleep", "0.015"]
    started = time.time()
    X.run("xdotool", *chain)
    storm = time.time() - started
    check(f"a storm of 300 clicks (seed {seed}, {storm:.1f} s) leaves the program running", program.poll() is None)
    # The last click may come just before the first tick of its traversal:
    # the canvas is the base picture until that tick, 50 ms later.
    revealed = []
    wait_for(lambda: revealed.append(int(screen_canvas(origin).sum())) or revealed[-1] > 0, every=0.01)
    check("the clicks landed: a traversal runs as the storm ends", revealed[-1] > 0,
          f"{revealed[-1]} pixels revealed, {len(revealed)} screenshots")
    check("after the storm the last traversal ends on the base picture",
          wait_for(lambda: is_base(screen_canvas(origin)), every=0.02))
    click_option(8)
    shown = []
    wait_for(lambda: shown.append(float(screen_canvas(origin).mean())) or shown[-1] > 0.02, every=0.02)
    check("and it answers the next click", 0.02 < shown[-1] < 0.9, f"{shown[-1]:.3f} revealed")
    program.terminate()
    program.wait(timeout=5)

    # Each kind of run-time error, on purpose: (kind, option button, what the report names).
    # An error in Form_Load comes before the window is shown: the report alone.
    faults = {"overflow": (0, "препълване: 32750 + 50 не се побира"), "toolkit": (3, "PaintPicture не успя"),
              "floating_point": (6, "грешка при изчисление с плаваща запетая"),
              "form_load": (None, "Form_Load не успя")}
    for kind, program_path in (f.split("=", 1) for f in args.fault):
        button, expected = faults[kind]
        faulty = subprocess.Popen([program_path], env=X.env, stderr=subprocess.PIPE, text=True)
        if button is not None:
            window = X.find_window(faulty, LAYOUT.title())
            check(f"{kind}: the test build opens", window is not None)
            if window is None:
                faulty.kill()
                continue
            time.sleep(0.3)
            click_option(button, X.geometry(window)[:2])
        box = X.find_window(faulty, name="^Tovalesk$", timeout=5)
        if button is None:
            check(f"{kind}: the window never shows",
                  not X.run("xdotool", "search", "--onlyvisible", "--name", LAYOUT.title()).stdout.split())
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

check.finish()
