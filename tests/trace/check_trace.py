#!/usr/bin/env python3
"""Checks tovalesk-trace against a model of the traversal written apart from
the engine, straight from the modes' tables: every mode from the idle state,
mode switches, idle ticks, odd source sizes, the 16-bit overflow, and the
exit statuses of bad arguments."""
import struct
import subprocess
import sys

from tovalesk_test import Checks

TRACE = sys.argv[1]
check = Checks()


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def number(x):
    return str(int(x)) if x == int(x) else repr(x)


class Overflow(Exception):
    pass


def rectangles(mode, w, h, W, H):
    """(left, top, width, height) in painting order; None is a full size."""
    hw, hh = f32(W / 2), f32(H / 2)
    V = lambda top: (0, f32(top), None, h)
    Hz = lambda left: (f32(left), 0, w, None)
    D = lambda left, top: (f32(left), f32(top), w, h)
    return {
        0: [V(0), V(H - h)],
        1: [V(hh), V(hh - h)],
        2: [V(H - h), V(hh - h)],
        3: [Hz(0), Hz(W - w)],
        4: [Hz(hw), Hz(hw - w)],
        5: [Hz(W - w), Hz(hw - w)],
        6: [D(0, H - h), D(W - w, 0)],
        7: [D(0, 0), D(W - w, H - h)],
        8: [D(0, H - h), D(W - w, H - h), D(0, 0), D(W - w, 0)],
        9: [D(hw - w, hh), D(hw, hh), D(hw - w, hh - h), D(hw, hh - h)],
        10: [D(0, H - h), D(hw, hh), D(hw - w, hh - h), D(W - w, 0)],
    }[mode]


def model(args):
    W, H = 4170.0, 3135.0
    if args[0] == "--source":
        W, H = (f32(float(v)) for v in args[1].split("x"))
        args = args[2:]
    w, h, mode, timer, tick = 100, 50, 0, False, 0
    out = []

    def step():
        nonlocal w, h, timer, tick
        if not timer:
            out.append("idle")
            return
        tick += 1
        out.append(f"tick {tick} mode {mode}")
        for left, top, width, height in rectangles(mode, w, h, W, H):
            size = lambda s: "full" if s is None else number(s)
            out.append(f"paint {number(left)} {number(top)} {size(width)} {size(height)}")
        if mode <= 2:
            on = h < f32(50 + f32(H / 2))
        elif mode <= 5:
            on = w < f32(100 + f32(W / 2))
        elif mode <= 7:
            on = w < W or h < H
        else:
            on = w < f32(W / 2) or h < f32(H / 2)
        if not on:
            w, h, timer, tick = 100, 50, False, 0
            out.append("reset")
            return
        if mode in (0, 1, 2):
            if h + 50 > 32767:
                raise Overflow
            h += 50
        elif mode in (3, 4, 5):
            w += 100
        else:
            w += 100
            if h + 75 > 32767:
                raise Overflow
            h += 75
        out.append(f"advance {w} {h}")

    try:
        for arg in args:
            if arg.startswith("click:"):
                mode, timer = int(arg[6:]), True
            elif arg == "run":
                while timer:
                    step()
            else:
                for _ in range(int(arg[5:]) if arg.startswith("tick*") else 1):
                    step()
    except Overflow:
        out.append("error")
        return out, 3
    return out, 0


SEQUENCES = [[f"click:{m}", "run"] for m in range(11)] + [
    ["click:0", "tick*15", "click:3", "run"],
    ["click:6", "tick*21", "click:8", "tick", "tick"],
    ["tick", "click:5", "tick*3", "click:5", "tick*2", "click:1", "run", "click:1", "run"],
    ["click:7", "tick*30", "click:2", "run", "tick*2", "click:10", "run"],
    ["--source", "4171x3137", "click:9", "run", "click:1", "run", "click:5", "run"],
    ["--source", "600x400", "click:4", "tick*2", "click:8", "run"],
    ["--source", "4170x70000", "click:0", "run"],
    ["--source", "70000x70000", "click:6", "run"],
]

# Each bad command line, and what its one line of error must name.
BAD_ARGUMENTS = [([], "no steps"), (["click:11"], "click:11"), (["click:-1"], "click:-1"), (["click:x"], "click:x"),
                 (["click:4294967296"], "click:4294967296"), (["tock"], "tock"), (["tick*"], "tick*"),
                 (["tick*-2"], "tick*-2"), (["tick*1000001"], "tick*1000001"),
                 (["--source", "0x3135", "run"], "--source 0x3135"), (["--source", "4170", "run"], "--source 4170"),
                 (["--source"], "--source"), (["--source", "nanxnan", "run"], "--source nanxnan")]

for args in SEQUENCES:
    expected, status = model(args)
    done = subprocess.run([TRACE, *args], capture_output=True, text=True)
    got = done.stdout.splitlines()
    if status == 3 and got and got[-1].startswith("error "):
        got[-1] = "error"  # the message is the engine's own
    first = next((i for i, (a, b) in enumerate(zip(got, expected)) if a != b), min(len(got), len(expected)))
    check(" ".join(args), got == expected and done.returncode == status,
          f"{len(got)} lines" if got == expected else
          f"status {done.returncode} (expected {status}); line {first + 1}: "
          f"got {got[first:first + 1]} expected {expected[first:first + 1]}")

for args, names in BAD_ARGUMENTS:
    done = subprocess.run([TRACE, *args], capture_output=True, text=True)
    check(f"bad arguments {args}: status 2 and one line naming {names!r}",
          done.returncode == 2 and done.stdout == "" and len(done.stderr.splitlines()) == 1 and names in done.stderr,
          done.stderr.strip())

for flag in ("-h", "--help"):
    done = subprocess.run([TRACE, flag], capture_output=True, text=True)
    check(f"{flag} prints the help: steps, units, output and exit statuses",
          done.returncode == 0 and all(word in done.stdout for word in ("tick*K", "twips", "advance W H", "exit status")))

# An output that cannot be written ends with status 2 and its cause, never a
# trace silently cut short.
for name, extra in (("a full disk", {"stdout": open("/dev/full", "w")}), ("a closed standard output", {"stdout": None})):
    command = [TRACE, "click:0", "run"]
    if extra["stdout"] is None:
        done = subprocess.run(["sh", "-c", '"$0" "$@" >&-', *command], capture_output=True, text=True)
    else:
        done = subprocess.run(command, stdout=extra["stdout"], stderr=subprocess.PIPE, text=True)
    cause = "No space left on device" if extra["stdout"] is not None else "Bad file descriptor"
    check(f"{name}: status 2 and one line with the cause", done.returncode == 2 and
          done.stderr.strip() == f"tovalesk-trace: cannot write the output: {cause}", done.stderr.strip())

check.finish()
