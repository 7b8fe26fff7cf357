#!/usr/bin/env python3
"""What a blind pupil hears, from Orca itself: the screen reader runs in Xvfb
on a session bus and an accessibility bus of its own, the keys come from
xdotool, and each check reads what Orca said (its speech log), not the events
behind it.

- The lesson window: Ctrl+Right says the tick, then its explanation, once.
- The main window: the task text's first visit reads its first line; a
  traversal's start and its end are said once each, in order.
- The lesson page in Firefox: Ctrl+Right says the tick, then its
  explanation, once and in order.

usage: dbus-run-session -- check_orca.py LESSON WINDOW OFFLINE_LESSON_PAGE"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from screen_reader import ScreenReader, after, in_order
from tovalesk_test import Checks, XSession

LESSON, WINDOW, LESSON_PAGE = sys.argv[1:4]
check = Checks()

# Mode 3 over the built-in photographs: its first tick, and what explains it.
FIRST_TICK = "Такт 1 от 22, Хоризонтално-Среда."
EXPLAINED = [FIRST_TICK, "Преди такта: RevealWidth", "Проверка: RevealWidth 100 < 100 + 4170 / 2 = 2185",
             "да: следващ такт", "След такта: RevealWidth = 200"]
TASK_FIRST_LINE = "В част от компютъризираните реклами се използват две"
STARTED = "Вертикално-Среда: обхождането започна"
ENDED = "Обхождането свърши: основното изображение е отново на платното"


def count(said, text):
    return sum(text in line for line in said)


def key(session, name, wait=1.5):
    session.run("xdotool", "key", name)
    time.sleep(wait)


def show(said):
    return " | ".join(said[-12:])


def run_program(session, reader, command, title):
    program = subprocess.Popen(command, env=reader.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = session.find_window(program, title, timeout=60)
    if window is not None:
        session.run("xdotool", "windowactivate", "--sync", window)
    time.sleep(5.0)
    return program, window


def end(program):
    program.terminate()
    try:
        program.wait(timeout=20)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()


def lesson_window(X, reader):
    """The lesson window, at tick 0 of mode 3, its focus on the mode."""
    reader.start()
    lesson, window = run_program(X, reader, [LESSON, "--mode", "3"], "урок")
    check("the lesson window opens", window is not None)
    # Orca writes what it said only when it ends: the wait is what its queue
    # of events takes on a busy machine.
    key(X, "ctrl+Right", 12.0)
    end(lesson)
    said = reader.stop()
    steps = [line for line in said if FIRST_TICK in line]
    check("the lesson window says a keyboard step's tick once", len(steps) == 1, show(said))
    check("the lesson window says the tick, then its explanation, in order",
          bool(steps) and in_order(steps, EXPLAINED), show(said))


def main_window(X, reader):
    """The main window: the task text, then a traversal of the first option."""
    reader.start()
    program, window = run_program(X, reader, [WINDOW], "Рисуване")
    check("the main window opens", window is not None)
    key(X, "Tab")
    key(X, "Tab", 2.5)
    key(X, "shift+Tab")
    key(X, "space", 8.0)
    end(program)
    said = reader.stop()
    before_traversal = said[:next((i for i, line in enumerate(said) if STARTED in line), len(said))]
    task = after(before_traversal, "read only text")
    check("the task text's first visit reads its first line", bool(task) and task[0].startswith(TASK_FIRST_LINE),
          show(said))
    check("a traversal's start is said once", count(said, STARTED) == 1, show(said))
    check("its end is said once, after its start", count(said, ENDED) == 1 and in_order(said, [STARTED, ENDED]),
          show(said))


def lesson_page(X, reader):
    """The lesson page in Firefox, from its offline file, at tick 0 of mode 3."""
    profile = tempfile.mkdtemp(prefix="tovalesk-firefox-")
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
        for name, value in [("browser.shell.checkDefaultBrowser", "false"), ("browser.aboutwelcome.enabled", "false"),
                            ("datareporting.policy.dataSubmissionEnabled", "false"),
                            ("browser.startup.homepage_override.mstone", '"ignore"'),
                            ("startup.homepage_welcome_url", '""'), ("browser.sessionstore.resume_from_crash", "false"),
                            ("toolkit.telemetry.reportingpolicy.firstRun", "false")]:
            prefs.write(f'user_pref("{name}", {value});\n')
    reader.start()
    firefox, window = run_program(X, reader, ["firefox-esr", "--no-remote", "--profile", profile,
                                               "file://" + os.path.abspath(LESSON_PAGE) + "?mode=3"], "урок")
    check("the lesson page opens in Firefox", window is not None)
    time.sleep(10.0)  # the page's library and pictures, on a busy machine too
    # Orca reads a page in its browse mode, where Ctrl+Right is its own (the
    # next word); its focus mode gives the page its keys.
    key(X, "Insert+a")
    key(X, "ctrl+Right", 12.0)
    end(firefox)
    said = reader.stop()
    shutil.rmtree(profile, ignore_errors=True)
    steps = [line for line in said if FIRST_TICK in line]
    check("the lesson page says a keyboard step's tick once", len(steps) == 1, show(said))
    check("the lesson page says the tick, then its explanation, in order",
          bool(steps) and in_order(steps, EXPLAINED), show(said))


# One part alone, while working on it: TOVALESK_ORCA_ONLY=lesson_page, for example.
ONLY = os.environ.get("TOVALESK_ORCA_ONLY", "")
with XSession(1280, 900) as session, ScreenReader(session) as screen_reader:
    for part in (lesson_window, main_window, lesson_page):
        if ONLY in ("", part.__name__):
            part(session, screen_reader)
check.finish()
