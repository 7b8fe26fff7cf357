#!/usr/bin/env python3
"""The program reads and writes nothing of its own: run under strace in a
real X server through a traversal, it opens no file for writing, creates,
renames or removes nothing, and opens no file of the project's (its pictures
and texts are inside the binary).

usage: no_files.py PROGRAM PROJECT_ROOT"""
import glob
import os
import re
import subprocess
import sys
import tempfile
import time

from tovalesk_test import Checks, Layout, XSession

program, project = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])
layout = Layout()
check = Checks()
with XSession(window_manager=False) as X, tempfile.TemporaryDirectory() as runtime:
    log = os.path.join(runtime, "strace.log")
    # A desktop session gives every program its runtime folder; without one
    # Qt would make itself one in /tmp, which is the toolkit's doing, not ours.
    env = dict(X.env, XDG_RUNTIME_DIR=runtime)
    os.chmod(runtime, 0o700)
    # One log a thread, so that no call is split across lines by another's.
    traced = subprocess.Popen(["strace", "-ff", "-qq", "-o", log, "-e",
                               "trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,"
                               "unlinkat,truncate,link,linkat,symlink,symlinkat",
                               program], env=env, stderr=subprocess.DEVNULL)
    window = X.find_window(traced, layout.title(), timeout=20)
    if window is None:
        sys.exit("the window did not open")
    time.sleep(0.3)
    x, y = X.geometry(window)[:2]
    X.click(x + layout.option_point(7)[0], y + layout.option_point(7)[1])
    time.sleep(43 * layout.tick_seconds + 0.8)
    # Ending strace would only detach it; end the program, and strace with it.
    children = subprocess.run(["pgrep", "-P", str(traced.pid)], capture_output=True, text=True).stdout.split()
    for child in children:
        os.kill(int(child), 15)
    traced.wait(timeout=20)
    calls = [line for path in glob.glob(log + ".*") for line in open(path).read().splitlines()]

writes = [c for c in calls if re.search(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC", c) and '"/dev/null"' not in c]
# A call that failed (an existing folder, say) changed nothing.
changes = [c for c in calls if re.search(r"\b(creat|mkdir|mkdirat|rename\w*|unlink\w*|truncate|link\w*|symlink\w*)\(", c)
           and "= -1" not in c]
opened = [re.search(r'"([^"]+)"', c).group(1) for c in calls if "open" in c and "= -1" not in c and '"' in c]
own = [path for path in opened if os.path.realpath(path).startswith(project + os.sep)]

check(f"no file opened for writing ({len(calls)} calls traced)", not writes, "; ".join(writes[:10]))
check("nothing created, renamed or removed", not changes, "; ".join(changes[:10]))
check("no file of the project's opened", not own, "; ".join(own[:10]))
check("the traversal was traced", len(calls) > 20)
check.finish()
