"""A real X session for tests, tools and benchmarks: Xvfb on a display of its
own, optionally the Openbox window manager, and helpers to find, measure and
click the program's window."""
import os
import re
import subprocess
import time

TITLE = "Рисуване - две посоки"


class XSession:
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
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip())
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

    def find_window(self, process, name=TITLE, timeout=10):
        """The id of a visible window whose name matches, while `process` lives."""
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

    @staticmethod
    def option_point(origin, index):
        """Where to click option button `index`: Frame1 is at (4320, 480)
        twips, the button at (50, 360 + 240 index) inside it; aim at its circle."""
        return origin[0] + 288 + 3 + 8, origin[1] + 32 + 24 + 16 * index + 8

    def click_option(self, origin, index):
        x, y = self.option_point(origin, index)
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")
