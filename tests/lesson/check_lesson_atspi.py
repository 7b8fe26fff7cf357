#!/usr/bin/env python3
"""The lesson window through the accessibility bus, as a screen reader meets
it (pyatspi, the client Orca uses), in Xvfb under Openbox with a session bus
of its own: Space on a focused mode chooses it, a mode's accessible action
loads it as a click does, Space on a focused check box toggles it, and the
focus starts on the mode the lesson was opened with.

usage: dbus-run-session -- check_lesson_atspi.py LESSON"""
import os
import subprocess
import sys
import time

from tovalesk_test import Checks, XSession, wait_for

LESSON = sys.argv[1]
MODES = ["Вертикално-Среда", "Среда-Вертикално", "Вертикално-2", "Хоризонтално-Среда", "Среда-Хоризонтално",
         "Хоризонтално-2", "Диагонал ЛДДГ", "Диагонал ЛГДД", "Диагонал към център", "Диагонал от център",
         "Диагонал смесено"]
OUTLINES = "Очертаване на правоъгълниците"
check = Checks()

# The accessibility bus, started on this session's bus.
launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(1.0)
import pyatspi  # noqa: E402  (after the bus is up)


def find(node, role, name=None, depth=0):
    """The first accessible below `node` of `role` (and `name`)."""
    if node is None or depth > 30:
        return None
    try:
        if node.getRole() == role and (name is None or node.name == name):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), role, name, depth + 1)
            if found is not None:
                return found
    except Exception:  # an object that went away while we looked
        return None
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "tovalesk-lesson":
                return app
        time.sleep(0.1)
    return None


def has(node, state):
    return node.getState().contains(state)


def title_text(app):
    """The line that says where the lesson stands and which mode ran the tick."""
    for _ in range(3):
        label = find(app, pyatspi.ROLE_LABEL)
        if label is not None:
            break
    texts = []

    def walk(node, depth=0):
        if node is None or depth > 30:
            return
        if node.getRole() == pyatspi.ROLE_LABEL:
            texts.append(node.name)
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)

    walk(app)
    return [text for text in texts if " · " in text]


with XSession(1280, 800) as X:
    env = dict(X.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    lesson = subprocess.Popen([LESSON, "--mode", "3"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    window = X.find_window(lesson, "урок")
    check("the lesson window opens", window is not None)
    app = application()
    check("the lesson is on the accessibility bus", app is not None)
    if app is not None and window is not None:
        X.run("xdotool", "windowactivate", "--sync", window)
        modes = [find(app, pyatspi.ROLE_RADIO_BUTTON, name) for name in MODES]
        check("every mode is a radio button with its caption as its name", all(modes))
        check("the focus starts on the mode the lesson opened with",
              wait_for(lambda: has(modes[3], pyatspi.STATE_FOCUSED)))

        # Space on a focused mode chooses it.
        modes[5].queryComponent().grabFocus()
        wait_for(lambda: has(modes[5], pyatspi.STATE_FOCUSED))
        X.run("xdotool", "key", "space")
        check("Space on a focused mode chooses it",
              wait_for(lambda: has(modes[5], pyatspi.STATE_CHECKED)
                       and any(MODES[5] in text for text in title_text(app))), str(title_text(app)))

        # A mode's accessible action loads it as a click does.
        action = modes[8].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        index = next((i for i, name in enumerate(names) if name in ("toggle", "press", "Toggle", "Press")), 0)
        action.doAction(index)
        check(f"the mode's accessible action ({names[index] if names else 'none'}) loads it",
              wait_for(lambda: has(modes[8], pyatspi.STATE_CHECKED)
                       and any(MODES[8] in text for text in title_text(app))), str(title_text(app)))

        # Space on a focused check box toggles it.
        box = find(app, pyatspi.ROLE_CHECK_BOX, OUTLINES)
        check("the outlines' check box is there by its name", box is not None)
        if box is not None:
            before = has(box, pyatspi.STATE_CHECKED)
            box.queryComponent().grabFocus()
            wait_for(lambda: has(box, pyatspi.STATE_FOCUSED))
            X.run("xdotool", "key", "space")
            check("Space on a focused check box toggles it",
                  wait_for(lambda: has(box, pyatspi.STATE_CHECKED) != before))
    lesson.terminate()
    lesson.wait(timeout=10)

launcher.terminate()
check.finish()
