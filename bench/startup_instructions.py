#!/usr/bin/env python3
"""Instructions from exec to the first frame, counted by valgrind's callgrind:
the program runs until it first puts an image to the X server, callgrind
dumps its counts there, and the program is ended. Counted in all threads, and
in the main thread alone. The count does not depend on how busy the machine
is, only on the binary, its input and its environment; it still moves by a
few tenths of a percent from run to run (hash seeds, the order in which the
threads meet), so each figure is the median of a few runs.

usage: startup_instructions.py PROGRAM... (prints one JSON line per program)"""
import glob
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from tovalesk_test import XSession  # noqa: E402

# Qt's X11 backing store puts its image through shared memory where it can,
# through the socket otherwise.
PUTS = ["--dump-after=xcb_shm_put_image", "--dump-after=xcb_put_image"]


def first_dump(program, env, separate):
    """The instructions of the first dump: the whole process's, or each thread's."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *PUTS,
                   f"--separate-threads={'yes' if separate else 'no'}", program]
        started = time.time()
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        while not glob.glob(out + ".1*") and time.time() - started < 300 and process.poll() is None:
            time.sleep(0.1)
        time.sleep(0.5)  # the dump is written whole before the process goes on
        process.kill()
        process.wait()
        counts = {}
        for path in sorted(glob.glob(out + ".1*")):
            for line in open(path):
                if line.startswith("summary:"):
                    counts[path.rsplit(".", 1)[1]] = int(line.split()[1])
        if not counts:
            raise RuntimeError(f"{program} never put an image to the X server")
        return counts


def count(program, env, runs=3):
    wholes, mains = [], []
    for _ in range(runs):
        wholes.append(sum(first_dump(program, env, separate=False).values()))
        threads = first_dump(program, env, separate=True)
        mains.append(threads.get("1-01", max(threads.values())))
    return {"instructions": statistics.median(wholes), "main_thread": statistics.median(mains), "runs": runs}


if __name__ == "__main__":
    with XSession(window_manager=False) as session:
        for program in sys.argv[1:]:
            print(json.dumps(dict(program=program, **count(program, session.env))), flush=True)
