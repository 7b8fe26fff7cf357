#!/usr/bin/env python3
"""tovalesk-render's outputs decoded back (with Pillow) and checked against
the photographs and against each other, and its errors.

usage: check_render.py RENDER RESOURCES"""
import os
import resource
import shlex
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import threading

import numpy as np

from tovalesk_test import Checks, Layout, frames_of, load_rgb

RENDER, RESOURCES = sys.argv[1], sys.argv[2]
W, H = Layout().picture
check = Checks()


def render(*args, tty=False):
    command = [RENDER, *args]
    if tty:  # a terminal on standard error, as a teacher's shell has
        command = ["script", "-qec", shlex.join(command), "/dev/null"]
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
        (["arrival", "--mode", "11", "--out", f"{out}/x.png"], "--mode 11: the mode, an option index, must be 0 to 10"),
        (["arrival", "--mode", "4294967296", "--out", f"{out}/x.png"], "--mode 4294967296"),
        (["frames", "--mode", "x", "--out", f"{out}/x"], "--mode x"),
        (["frames", "click:11", "--out", f"{out}/x"], "click:11: the option index must be 0 to 10"),
        (["frames", "click:4294967296", "--out", f"{out}/x"], "click:4294967296"),
        (["frames", "click:1", "tick*0", "--out", f"{out}/x"], "tick*0: the tick count must be 1 to 1000000"),
        (["sheet", "--at", "2", "--out", f"{out}/x.png"], "--at 2: the fraction must be a number from 0 to 1"),
        (["sheet", "--at", "nan", "--out", f"{out}/x.png"], "--at nan"),
        (["sheet", "--out", f"{blocker}/sheet.png"], f"{blocker}/sheet.png: its folder does not exist"),
        (["animation", "--mode", "1", "--out", f"{blocker}/a.webp"], f"{blocker}/a.webp: its folder does not exist"),
        (["frames", "--mode", "1", "--out", f"{blocker}/frames"], f"{blocker}/frames"),
        (["frames", "--mode", "1", "--out", blocker], f"{blocker}: is not a folder for frames"),
        (["frames", "--mode", "1", "--out", f"{out}/busy"], f"{out}/busy/frame-0005.png: is not a frame"),
        (["arrival", "--mode", "1", "--out", out], f"{out}: is a folder, not a file to write"),
        (["bogus"], "\"bogus\": not a command"),
    ]:
        done = render(*args)
        lines = done.stderr.strip().splitlines()
        check(f"{' '.join(args[:3])}...: status 2 and one line naming the trouble",
              done.returncode == 2 and len(lines) == 1 and says in lines[0], lines[-1] if lines else "")
    check("a refused frames folder keeps what it held",
          sorted(os.listdir(f"{out}/busy")) == ["frame-0005.png"], str(sorted(os.listdir(f"{out}/busy"))))
    check("nothing half-written next to the files asked for", not any(name.startswith("x") for name in os.listdir(out)))
    for flag in ("-h", "--help"):
        done = render(flag)
        check(f"{flag} prints the help: commands, --out kinds and exit statuses", done.returncode == 0 and
              all(word in done.stdout for word in ("arrival", "FIFO", "tick*K", "exit status")))
    done = render("frames", "--mode", "7", "--out", f"{out}/tty", tty=True)
    check("a progress line on a terminal", "frame 43/43" in done.stdout + done.stderr)
    done = render("frames", "--mode", "7", "--out", f"{out}/notty")
    check("and none elsewhere", "frame 43/43" not in done.stderr)

# Outputs that are not plain files: each is written as its kind asks, or refused, and nothing else is touched.
with tempfile.TemporaryDirectory() as out:
    reference = f"{out}/reference.png"
    render("arrival", "--mode", "9", "--out", reference)
    wanted = open(reference, "rb").read()

    # A FIFO is written in place, as a stream, and stays a FIFO.
    fifo = f"{out}/pipe"
    os.mkfifo(fifo)
    received = []
    reader = threading.Thread(target=lambda: received.append(open(fifo, "rb").read()))
    reader.start()
    done = render("arrival", "--mode", "9", "--out", fifo)
    reader.join(timeout=30)
    check("a FIFO is written in place with the whole picture",
          done.returncode == 0 and received == [wanted] and stat.S_ISFIFO(os.lstat(fifo).st_mode), done.stderr.strip())

    # Standard output, as a pipe, by its name.
    done = subprocess.run([RENDER, "arrival", "--mode", "9", "--out", "/dev/stdout"], capture_output=True)
    check("--out /dev/stdout writes the picture to standard output", done.returncode == 0 and done.stdout == wanted,
          done.stderr.decode().strip())

    # A symbolic link to a file: the file gets the picture, the link stays a link.
    target, link = f"{out}/target.png", f"{out}/link.png"
    open(target, "wb").write(b"earlier")
    os.symlink("target.png", link)
    done = render("arrival", "--mode", "9", "--out", link)
    check("a link to a file: the file is replaced, the link stays",
          done.returncode == 0 and os.path.islink(link) and open(target, "rb").read() == wanted, done.stderr.strip())

    # A symbolic link to a folder of frames: the frames go where it points.
    os.makedirs(f"{out}/real-frames")
    os.symlink("real-frames", f"{out}/frames-link")
    done = render("frames", "--mode", "4", "--out", f"{out}/frames-link")
    check("a link to a frames folder: the frames go where it points, the link stays",
          done.returncode == 0 and os.path.islink(f"{out}/frames-link") and
          len(os.listdir(f"{out}/real-frames")) == 22, done.stderr.strip())

    # A link to nothing, and a socket: refused, and left as they were.
    os.symlink("missing.png", f"{out}/dangling.png")
    sock = socket.socket(socket.AF_UNIX)
    sock.bind(f"{out}/sock")
    for path, says in ((f"{out}/dangling.png", "is a symbolic link to nothing"), (f"{out}/sock", "is a socket")):
        done = render("arrival", "--mode", "9", "--out", path)
        check(f"{os.path.basename(path)}: refused with status 2", done.returncode == 2 and says in done.stderr,
              done.stderr.strip())
    check("and left as they were", os.path.islink(f"{out}/dangling.png") and stat.S_ISSOCK(os.lstat(f"{out}/sock").st_mode))
    sock.close()

# frames replaces a folder's frames as one act.
with tempfile.TemporaryDirectory() as out:
    folder = f"{out}/frames"
    render("frames", "--mode", "0", "--out", folder)
    check("a first run writes its 33 frames", len(os.listdir(folder)) == 33)
    done = render("frames", "--mode", "3", "--out", folder)
    fresh = f"{out}/fresh"
    render("frames", "--mode", "3", "--out", fresh)
    check("a second run with fewer frames leaves exactly its own 22, no stale frame",
          done.returncode == 0 and sorted(os.listdir(folder)) == sorted(os.listdir(fresh)) and
          all(open(f"{folder}/{n}", "rb").read() == open(f"{fresh}/{n}", "rb").read() for n in os.listdir(fresh)))
    earlier = {n: open(f"{folder}/{n}", "rb").read() for n in os.listdir(folder)}

    # A run that fails while writing (files may not grow past 1000 bytes)
    # leaves the earlier frames exactly as they were.
    def small_files():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (1000, 1000))

    done = subprocess.run([RENDER, "frames", "--mode", "8", "--out", folder], capture_output=True, text=True,
                          preexec_fn=small_files)
    check("a run that fails to write ends with status 2 and the cause",
          done.returncode == 2 and "File too large" in done.stderr, done.stderr.strip())
    check("and leaves the earlier frames exactly as they were",
          {n: open(f"{folder}/{n}", "rb").read() for n in os.listdir(folder)} == earlier)
    check("and nothing of its own beside them", sorted(os.listdir(out)) == ["frames", "fresh"], sorted(os.listdir(out)))

    # A folder that holds anything but frames is not the tool's to replace.
    open(f"{folder}/notes.txt", "w").write("a pupil's notes")
    done = render("frames", "--mode", "1", "--out", folder)
    check("a frames folder that holds other files is refused, and its files kept",
          done.returncode == 2 and "notes.txt" in done.stderr and
          open(f"{folder}/notes.txt").read() == "a pupil's notes" and len(os.listdir(folder)) == 23)

check.finish()
