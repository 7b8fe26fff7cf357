#!/usr/bin/env python3
"""tovalesk-lesson --grab: the picture of the window holds the canvas at tick
K enlarged S times, pixel for pixel (tovalesk-render's frame K, each pixel a
block of S x S); bad arguments and unwritable files give status 2 and one line;
a FIFO, a character device and standard output are written as streams and
left what they were.

usage: check_lesson_grab.py LESSON RENDER"""
import os
import stat
import subprocess
import sys
import tempfile
import threading

import numpy as np

from tovalesk_test import Checks, find_block, load_rgb

LESSON, RENDER = sys.argv[1], sys.argv[2]
check = Checks()


with tempfile.TemporaryDirectory() as scratch:
    frames = {}
    for mode, tick, scale in [(0, 10, 1), (8, 12, 3), (9, 5, 6), (3, 0, 2)]:
        if mode not in frames:
            folder = os.path.join(scratch, f"frames-{mode}")
            subprocess.run([RENDER, "frames", "--mode", str(mode), "--out", folder], check=True)
            frames[mode] = folder
        canvas = (load_rgb(os.path.join(frames[mode], f"frame-{tick:04d}.png")) if tick > 0
                  else load_rgb(os.path.join(frames[mode], sorted(os.listdir(frames[mode]))[-1])))
        enlarged = canvas.repeat(scale, axis=0).repeat(scale, axis=1)
        shot_path = os.path.join(scratch, f"lesson-{mode}-{tick}-{scale}.png")
        done = subprocess.run([LESSON, "--mode", str(mode), "--tick", str(tick), "--scale", str(scale),
                               "--outlines", "off", "--grab", shot_path], capture_output=True, text=True)
        check(f"mode {mode}, tick {tick}, scale {scale}: --grab ends with status 0", done.returncode == 0, done.stderr)
        if done.returncode != 0:
            continue
        shot = load_rgb(shot_path)
        at = find_block(shot, enlarged)
        check(f"mode {mode}, tick {tick}, scale {scale}: the picture holds frame {tick} enlarged {scale} times",
              at is not None, f"at {at}" if at else f"picture {shot.shape[1]}x{shot.shape[0]}")
        if scale > 1:
            bigger = canvas.repeat(scale + 1, axis=0).repeat(scale + 1, axis=1)
            check(f"mode {mode}, tick {tick}: not drawn at scale {scale + 1}",
                  bigger.shape[0] > shot.shape[0] or find_block(shot, bigger) is None)

    # With the outlines on, the current tick's rectangles are drawn over the canvas.
    outlined = os.path.join(scratch, "outlined.png")
    subprocess.run([LESSON, "--mode", "8", "--tick", "12", "--scale", "3", "--grab", outlined], check=True,
                   capture_output=True)
    canvas = load_rgb(os.path.join(frames[8], "frame-0012.png")).repeat(3, axis=0).repeat(3, axis=1)
    check("outlines on: the canvas is drawn over", find_block(load_rgb(outlined), canvas) is None)

    # The class's own pictures: two of one size are what the grab shows; two
    # of different sizes are refused with one line.
    from PIL import Image
    own = {}
    for name, size, colour in [("base", (37, 23), (10, 20, 30)), ("second", (37, 23), (200, 150, 100)),
                               ("wider", (38, 23), (0, 0, 255))]:
        own[name] = os.path.join(scratch, f"{name}.png")
        Image.new("RGB", size, colour).save(own[name])
    own_shot = os.path.join(scratch, "own.png")
    done = subprocess.run([LESSON, "--base", own["base"], "--second", own["second"], "--mode", "1", "--tick", "0",
                           "--scale", "2", "--outlines", "off", "--grab", own_shot], capture_output=True, text=True)
    check("own pictures of one size: status 0", done.returncode == 0, done.stderr)
    if done.returncode == 0:
        base = np.full((46, 74, 3), (10, 20, 30), dtype=np.uint8)
        check("own pictures: the grab shows the base picture at tick 0, enlarged",
              find_block(load_rgb(own_shot), base) is not None)

    for name, arguments, says in [
        ("own pictures of different sizes", ["--base", own["base"], "--second", own["wider"]],
         "основната е 37 × 23, втората 38 × 23"),
        ("only a base picture", ["--base", own["base"]], "трябват и --base ФАЙЛ, и --second ФАЙЛ"),
        ("a tick past the run", ["--mode", "0", "--tick", "34"], "--tick 34: обхождането има тактове от 0 до 33"),
        ("a scale past six", ["--scale", "7"], "--scale 7: уголемяването трябва да е от 1 до 6"),
        ("a mode past ten", ["--mode", "11"], "--mode 11"),
        ("a step that is none", ["click:1", "jump"], "\"jump\": не е стъпка"),
        ("a folder that does not exist", ["--mode", "1", "--grab", os.path.join(scratch, "none", "l.png")],
         "не може да се запише: папката му не съществува"),
    ]:
        done = subprocess.run([LESSON, *arguments, *([] if "--grab" in arguments else
                                                    ["--grab", os.path.join(scratch, "x.png")])],
                              capture_output=True, text=True)
        lines = [line for line in done.stderr.splitlines() if line.startswith("tovalesk-lesson:")]
        check(f"{name}: status 2 and one line that says why", done.returncode == 2 and len(lines) == 1
              and says in lines[0], f"{done.returncode} {done.stderr.strip()}")
    check("nothing is left where a grab failed", not os.path.exists(os.path.join(scratch, "x.png")))

    # Outputs that are not plain files: written as streams, never replaced.
    state = ["--mode", "8", "--tick", "5", "--scale", "2"]
    reference = os.path.join(scratch, "reference.png")
    subprocess.run([LESSON, *state, "--grab", reference], check=True, capture_output=True)
    wanted = open(reference, "rb").read()

    fifo = os.path.join(scratch, "pipe")
    os.mkfifo(fifo)
    received = []
    reader = threading.Thread(target=lambda: received.append(open(fifo, "rb").read()))
    reader.start()
    done = subprocess.run([LESSON, *state, "--grab", fifo], capture_output=True, text=True, timeout=60)
    reader.join(timeout=30)
    check("a FIFO: the reader gets the whole picture and the FIFO stays one",
          done.returncode == 0 and received == [wanted] and stat.S_ISFIFO(os.lstat(fifo).st_mode), done.stderr.strip())

    done = subprocess.run([LESSON, *state, "--grab", "/dev/stdout"], capture_output=True)
    check("/dev/stdout through a pipe: the picture on standard output",
          done.returncode == 0 and done.stdout == wanted, done.stderr.decode().strip())

    # Copies of /dev/null and /dev/full: they stay character devices.
    if os.geteuid() == 0:
        for name, device, status, says in (("null", os.makedev(1, 3), 0, ""),
                                           ("full", os.makedev(1, 7), 2, "No space left on device")):
            node = os.path.join(scratch, name)
            os.mknod(node, 0o666 | stat.S_IFCHR, device)
            done = subprocess.run([LESSON, *state, "--grab", node], capture_output=True, text=True)
            lines = [line for line in done.stderr.splitlines() if line.startswith("tovalesk-lesson:")]
            check(f"a copy of /dev/{name}: status {status}" + (f" and \"{says}\"" if says else ""),
                  done.returncode == status and (not says or (len(lines) == 1 and says in lines[0])),
                  done.stderr.strip())
            check(f"a copy of /dev/{name}: still a character device", stat.S_ISCHR(os.lstat(node).st_mode))
    else:
        print("skip the device copies: mknod needs root")

    done = subprocess.run([LESSON, "--help"], capture_output=True, text=True)
    check("--help: status 0 and the usage, in Bulgarian", done.returncode == 0 and done.stdout.startswith("употреба: tovalesk-lesson"))

check.finish()
