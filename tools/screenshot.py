#!/usr/bin/env python3
"""Makes docs/screenshot.png: the real program in Xvfb under Openbox, caught
in the middle of a traversal of "Диагонал от център".

usage: tools/screenshot.py PROGRAM [OUTPUT]"""
import os
import re
import subprocess
import sys
import time

program = sys.argv[1]
output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "docs", "screenshot.png")

read, write = os.pipe()
server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "800x600x24", "-noreset", "-nolisten",
                           "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
os.close(write)
display = ":" + os.read(read, 16).decode().strip()
env = dict(os.environ, DISPLAY=display)
env.pop("QT_QPA_PLATFORM", None)
while subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode != 0:
    time.sleep(0.05)
wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
app = None
try:
    time.sleep(0.5)
    app = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Рисуване - две посоки"],
                            env=env, capture_output=True, text=True, timeout=10).stdout.split()[0]
    time.sleep(0.5)
    info = subprocess.run(["xwininfo", "-id", window], env=env, capture_output=True, text=True).stdout
    x, y = (int(re.search(key + r":\s+(-?\d+)", info).group(1)) for key in ("Absolute upper-left X",
                                                                            "Absolute upper-left Y"))
    # Option1(9) in Frame1; 12 ticks into its 22.
    subprocess.run(["xdotool", "mousemove", str(x + 299), str(y + 32 + 24 + 16 * 9 + 8), "click", "1"], env=env)
    time.sleep(12 * 0.05 + 0.02)
    # The frame that Openbox draws sits around the client area: keep its title bar.
    top = max(0, y - 22)
    subprocess.run(["import", "-window", "root", "-crop", f"{467 + 2}x{375 + (y - top) + 1}+{x - 1}+{top}", "+repage",
                    output], env=env, check=True)
    print(output)
finally:
    if app:
        app.terminate()
    wm.terminate()
    server.terminate()
