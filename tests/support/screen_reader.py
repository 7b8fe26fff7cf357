"""Orca, the screen reader, in an X session of our own: started on the
session's accessibility bus with its speech logged, and stopped to read what
it said. Orca keeps its log in a buffer and writes it out as it ends, which
it sometimes does not do when asked (it is then killed): its Python is given
a sitecustomize (tests/support/orca/) that has it write the log line by line,
so that every line it spoke is there either way."""
import os
import re
import shutil
import subprocess
import tempfile
import time


SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")


class ScreenReader:
    def __init__(self, session):
        self.session = session
        self.home = tempfile.mkdtemp(prefix="tovalesk-orca-")
        self.env = dict(session.env, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_RUNTIME_DIR=self.home, GTK_A11Y="atspi", NO_AT_BRIDGE="0",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", GNOME_ACCESSIBILITY="1",
                        MOZ_ENABLE_ACCESSIBILITY="1")
        self.launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                         env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        self.orca = None
        self.log = os.path.join(self.home, "orca.log")

    def start(self):
        """Orca on, its log empty; returns once it has said it is on."""
        if os.path.exists(self.log):
            os.remove(self.log)
        site = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca")
        python_path = os.pathsep.join(p for p in (site, self.env.get("PYTHONPATH", "")) if p)
        self.orca = subprocess.Popen(["orca", "--replace", "--debug-file", self.log],
                                     env=dict(self.env, PYTHONPATH=python_path, TOVALESK_ORCA_LOG=self.log),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Orca says "Screen reader on" once it listens; its log is not written
        # until it ends, so it is given the time it takes on a busy machine.
        time.sleep(8.0)

    def stop(self):
        """Orca off; what it said since it started, one utterance a line."""
        if self.orca is None:
            return []
        self.orca.terminate()
        try:
            self.orca.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.orca.kill()
            self.orca.wait()
        self.orca = None
        said = []
        if os.path.exists(self.log):
            with open(self.log, encoding="utf-8", errors="replace") as log:
                for line in log:
                    # SPEECH OUTPUT: 'what was said' {the voice}
                    found = SPOKEN.search(line)
                    if found:
                        said.append(found.group(1).strip())
        return said

    def close(self):
        self.stop()
        self.launcher.terminate()
        self.launcher.wait()
        shutil.rmtree(self.home, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def after(said, marker):
    """What was said after the last utterance that contains `marker`."""
    for index in range(len(said) - 1, -1, -1):
        if marker in said[index]:
            return said[index + 1:]
    return []


def in_order(said, parts):
    """Whether `parts` were said in this order (each within one utterance or across)."""
    text = "\n".join(said)
    at = 0
    for part in parts:
        found = text.find(part, at)
        if found < 0:
            return False
        at = found + len(part)
    return True
