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
import re
import subprocess
import sys
import time

parser = argparse.ArgumentParser()
parser.add_argument("--program", required=True)
parser.add_argument("--fault", action="append", default=[], help="KIND=PROGRAM, a test build with that fault")
parser.add_argument("--trace", required=True)
parser.add_argument("--resources", required=True)
args = parser.parse_args()

PICTURE_W, PICTURE_H = 274, 205
SCREEN_W, SCREEN_H = 800, 600
CANVAS_INNER = (8 + 2, 32 + 2)  # Picture1 at (120, 480) twips, 2-pixel border
TITLE = "Рисуване - две посоки"
results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(f"{'ok  ' if ok else 'FAIL'} {name}{': ' + detail if detail else ''}", flush=True)


def run(*command, **kw):
    return subprocess.run(command, capture_output=True, text=True, env=ENV, **kw)


def start_display():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24",
                               "-noreset", "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    display = ":" + number.decode().strip()
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    # Wait for the server by connecting to it.
    for _ in range(100):
        if subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0:
            return server, env
        time.sleep(0.05)
    sys.exit("the X server does not answer")


def rgb_of(path):
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    assert len(data) == PICTURE_W * PICTURE_H * 3, path
    return data


def screen_canvas(origin):
    """The canvas's inner area as the X server has it, as RGB bytes."""
    x, y = origin[0] + CANVAS_INNER[0], origin[1] + CANVAS_INNER[1]
    shot = subprocess.run(["import", "-window", "root", "-crop", f"{PICTURE_W}x{PICTURE_H}+{x}+{y}", "-depth", "8",
                           "rgb:-"], capture_output=True, env=ENV, check=True).stdout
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


def agreement(seen, mask):
    return sum(1 for a, b in zip(seen, mask) if a == b) / len(mask)


def find_window(process, name=TITLE, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if process.poll() is not None:
            return None
        found = run("xdotool", "search", "--onlyvisible", "--name", name).stdout.split()
        if found:
            return found[0]
        time.sleep(0.05)
    return None


def geometry(window):
    """The client area's place on the screen and its size. Under a window
    manager that reparents, xwininfo's absolute corner is the reliable one."""
    info = run("xwininfo", "-id", window).stdout
    value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
    return value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")


def click_option(origin, index):
    # Option1(index) sits in Frame1 at (50, 360 + 240 index) twips; aim at its circle.
    x = origin[0] + 288 + 3 + 8
    y = origin[1] + 32 + 24 + 16 * index + 8
    run("xdotool", "mousemove", str(x), str(y), "click", "1")


server, ENV = start_display()
wm = subprocess.Popen(["openbox", "--sm-disable"], env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(0.5)
BASE = rgb_of(os.path.join(args.resources, "base.jpg"))
SECOND = rgb_of(os.path.join(args.resources, "second.jpg"))

try:
    program = subprocess.Popen([args.program], env=ENV, stderr=subprocess.PIPE, text=True)
    window = find_window(program)
    check("the window opens", window is not None)
    if window is None:
        sys.exit(1)
    time.sleep(0.3)
    x, y, width, height = geometry(window)
    check("client area is 467 x 375", (width, height) == (467, 375), f"{width} x {height}")
    origin = (x, y)
    opening = classify(screen_canvas(origin))
    check("the canvas opens on the base picture", agreement(opening, bytes(len(opening))) > 0.995)

    for mode, kind in [(0, "vertical"), (4, "horizontal"), (7, "diagonal"), (9, "diagonal from the centre")]:
        masks = tick_masks(mode)
        click_option(origin, mode)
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
              len(matched) >= 2 and all(s > 0.99 for _, s in matched) and ticks == sorted(ticks) and ticks[-1] > ticks[0],
              ", ".join(f"tick {t} at {s:.4f}" for t, s in matched))
        time.sleep(max(0.0, started + duration + 0.5 - time.time()))
        after = classify(screen_canvas(origin))
        check(f"mode {mode}: after the run the canvas is the base picture",
              agreement(after, bytes(len(after))) > 0.995)

    # The window keeps its size: asked by a program, and dragged by its corner.
    run("xdotool", "windowsize", window, "700", "500")
    time.sleep(0.3)
    check("a resize request leaves the size", geometry(window)[2:] == (467, 375))
    hints = run("xprop", "-id", window, "WM_NORMAL_HINTS").stdout
    check("the window manager is told min = max = 467 x 375",
          "minimum size: 467 by 375" in hints and "maximum size: 467 by 375" in hints)
    corner = (x + width + 1, y + height + 1)
    run("xdotool", "mousemove", str(corner[0]), str(corner[1]), "mousedown", "1", "mousemove",
        str(corner[0] + 120), str(corner[1] + 90), "sleep", "0.2", "mouseup", "1")
    time.sleep(0.3)
    check("dragging the corner leaves the size", geometry(window)[2:] == (467, 375))
    program.terminate()
    program.wait(timeout=5)

    # Each kind of run-time error, on purpose: (kind, option button, what the report names).
    faults = {"overflow": (0, "Overflow"), "toolkit": (3, "PaintPicture failed"),
              "floating_point": (6, "Floating-point error")}
    for kind, program_path in (f.split("=", 1) for f in args.fault):
        button, expected = faults[kind]
        faulty = subprocess.Popen([program_path], env=ENV, stderr=subprocess.PIPE, text=True)
        window = find_window(faulty)
        check(f"{kind}: the test build opens", window is not None)
        if window is None:
            faulty.kill()
            continue
        time.sleep(0.3)
        click_option(geometry(window)[:2], button)
        box = find_window(faulty, name="^Tovalesk$", timeout=5)
        check(f"{kind}: the error is reported in a message box", box is not None)
        time.sleep(0.5)  # ticks keep coming while the box is open
        check(f"{kind}: the program waits for the user", faulty.poll() is None)
        if box is not None:
            # The keyboard itself, through XTEST: a key sent to one window
            # could leave Return held down once that window is gone.
            run("xdotool", "windowactivate", "--sync", box, "key", "Return")
        try:
            status = faulty.wait(timeout=10)
        except subprocess.TimeoutExpired:
            faulty.kill()
            status = None
        errors = [line for line in faulty.stderr.read().splitlines() if "Грешка" in line]
        check(f"{kind}: the program ends with status 3", status == 3, str(status))
        check(f"{kind}: one report line on standard error", len(errors) == 1 and expected in errors[0], repr(errors))
finally:
    wm.terminate()
    server.terminate()

print(f"{results.count(True)} passed, {results.count(False)} failed")
sys.exit(0 if all(results) else 1)
