"""What the project's Python checks and benchmarks share: named checks with
the closing "N passed, N failed" line, the window's geometry as the build
wrote it, pictures as numpy arrays (decoded by Pillow), the comparison of a
screenshot with the two photographs, and a real X session (Xvfb, optionally
Openbox) whose screen is read back through Pillow's X11 grab.

CTest puts this folder on PYTHONPATH and names the geometry file in
TOVALESK_LAYOUT; scripts run by hand can pass the file to Layout()."""
import json
import os
import re
import subprocess
import sys
import time

import numpy as np
from PIL import Image, ImageGrab

class Checks:
    """Named checks, each printed as it is made, and the closing count."""

    def __init__(self):
        self.passed = 0
        self.failed = 0

    def __call__(self, name, ok, detail=""):
        ok = bool(ok)
        self.passed += ok
        self.failed += not ok
        print(f"{'ok  ' if ok else 'FAIL'} {name}{': ' + str(detail) if detail != '' else ''}", flush=True)
        return ok

    def finish(self):
        """Prints the count and ends the script: status 1 if any check failed."""
        print(f"{self.passed} passed, {self.failed} failed")
        sys.exit(1 if self.failed else 0)


def wait_for(condition, seconds=30.0, every=0.1):
    """Whether `condition()` came true within `seconds`. The limit is for a
    state that never comes: generous, so that a busy machine never reaches
    it, and never a measurement."""
    deadline = time.time() + seconds
    while True:
        if condition():
            return True
        if time.time() >= deadline:
            return False
        time.sleep(every)


class Layout:
    """The window's geometry in pixels, in its client area, as tovalesk-export
    wrote it from the layout table."""

    def __init__(self, path=None):
        path = path or os.environ.get("TOVALESK_LAYOUT")
        if not path:
            raise RuntimeError("no geometry: set TOVALESK_LAYOUT to the build's layout.json")
        with open(path, encoding="utf-8") as file:
            self.data = json.load(file)
        self.client = self.data["client"]
        self.picture = (self.data["picture"]["width"], self.data["picture"]["height"])
        self.tick_seconds = self.data["tick_ms"] / 1000

    def box(self, name):
        b = self.data["controls"][name]["box"]
        return b["x"], b["y"], b["width"], b["height"]

    def canvas(self):
        """The canvas's inner area, inside its border: (x, y, width, height)."""
        b = self.data["controls"]["Picture1"]["inner"]
        return b["x"], b["y"], b["width"], b["height"]

    def option_point(self, index):
        """Where a user clicks option button `index`: on its round indicator."""
        x, y, _, _ = self.box(f"Option1({index})")
        return x + 8, y + 8

    def text(self, name):
        return self.data["controls"][name]["text"]

    def title(self):
        """The window's title, which its caption ends with."""
        return self.data["caption_title"]


def load_rgb(path):
    """A picture file as an array of rows of RGB pixels (uint8)."""
    with Image.open(path) as image:
        return np.asarray(image.convert("RGB"))


def find_block(shot, picture):
    """Where `picture` lies in `shot`, exactly, as (x, y); None where it does not."""
    h, w = picture.shape[:2]
    if h > shot.shape[0] or w > shot.shape[1]:
        return None
    first = picture[0, 0]
    ys, xs = np.nonzero(np.all(shot[: shot.shape[0] - h + 1, : shot.shape[1] - w + 1] == first, axis=2))
    for y, x in zip(ys, xs):
        if np.array_equal(shot[y:y + h, x:x + w], picture):
            return int(x), int(y)
    return None


def frames_of(path):
    """Every frame of an animation, whole (not as differences), and its duration in ms."""
    frames = []
    with Image.open(path) as image:
        for index in range(getattr(image, "n_frames", 1)):
            image.seek(index)
            frames.append((np.asarray(image.convert("RGB")), image.info.get("duration")))
    return frames


def shows_second(shot, base, second):
    """For each pixel, whether the screenshot shows the second picture rather
    than the base one. The two photographs differ strongly almost everywhere,
    so the nearer one tells."""
    shot = shot.astype(np.int16)
    to_base = np.abs(shot - base.astype(np.int16)).sum(axis=2)
    to_second = np.abs(shot - second.astype(np.int16)).sum(axis=2)
    return to_second < to_base


def agreement(a, b):
    """The share of pixels where two masks agree."""
    return float(np.count_nonzero(a == b)) / a.size


def cover_mask(rects, size, twips_per_pixel=15):
    """The pixels that rectangles in twips cover, on a picture of `size`: a
    pixel belongs to a rectangle when its centre lies in it. Each rectangle is
    (left, top, width, height), None for a full width or height."""
    width, height = size
    centres_x = twips_per_pixel * np.arange(width) + twips_per_pixel / 2
    centres_y = twips_per_pixel * np.arange(height) + twips_per_pixel / 2
    mask = np.zeros((height, width), dtype=bool)
    for left, top, w, h in rects:
        xs = np.ones(width, bool) if w is None else (left <= centres_x) & (centres_x < left + w)
        ys = np.ones(height, bool) if h is None else (top <= centres_y) & (centres_y < top + h)
        mask |= ys[:, None] & xs[None, :]
    return mask


def trace_rects(line):
    """A trace's "paint LEFT TOP WIDTH HEIGHT" line as a rectangle for cover_mask."""
    left, top, width, height = line.split()[1:]
    return (float(left), float(top), None if width == "full" else float(width),
            None if height == "full" else float(height))


class XSession:
    """Xvfb on a display of its own, optionally with Openbox; helpers to find,
    measure, click and photograph the program's window."""

    def __init__(self, width=800, height=600, window_manager=True):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                                        "-noreset", "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("QT_QPA_PLATFORM", None)
        # Wait for the server by connecting to it.
        for _ in range(200):
            if subprocess.run(["xdpyinfo"], env=self.env, capture_output=True).returncode == 0:
                break
            time.sleep(0.05)
        else:
            raise RuntimeError("the X server does not answer")
        self.wm = None
        if window_manager:
            self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            time.sleep(0.5)

    def close(self):
        if self.wm:
            self.wm.terminate()
        self.server.terminate()
        self.server.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def run(self, *command):
        return subprocess.run(command, capture_output=True, text=True, env=self.env)

    def find_window(self, process, name, timeout=10):
        """The id of a visible window whose name matches `name` (a regular
        expression, as xdotool takes it), while `process` lives."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if process.poll() is not None:
                return None
            found = self.run("xdotool", "search", "--onlyvisible", "--name", name).stdout.split()
            if found:
                return found[0]
            time.sleep(0.05)
        return None

    def geometry(self, window):
        """The client area's place on the screen and its size. Under a window
        manager that reparents, xwininfo's absolute corner is the reliable one."""
        info = self.run("xwininfo", "-id", window).stdout
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        return value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")

    def grab(self, x, y, width, height):
        """The screen's pixels in a rectangle, as the X server has them: RGB rows."""
        shot = ImageGrab.grab(bbox=(x, y, x + width, y + height), xdisplay=self.display)
        return np.asarray(shot.convert("RGB"))

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")
