#!/usr/bin/env python3
"""Installs like a desktop application: `cmake --install` and the Debian
package from CPack each put the programs, the desktop entries (the
program's and the lesson's), the icons and the metainfo where desktops look
for them; the entry and the metainfo pass
their validators; the package installs with dpkg into a temporary root.

usage: check_install.py BUILD_DIR APP_ID"""
import os
import subprocess
import sys
import tempfile

from PIL import Image

from tovalesk_test import Checks

BUILD, APP_ID = sys.argv[1], sys.argv[2]
DESKTOP = f"usr/share/applications/{APP_ID}.desktop"
ICON = f"usr/share/icons/hicolor/32x32/apps/{APP_ID}.png"
METAINFO = f"usr/share/metainfo/{APP_ID}.metainfo.xml"
EXPECTED = [
    "usr/bin/tovalesk",
    "usr/bin/tovalesk-check",
    "usr/bin/tovalesk-render",
    "usr/bin/tovalesk-trace",
    f"usr/share/applications/{APP_ID}.desktop",
    f"usr/share/icons/hicolor/32x32/apps/{APP_ID}.png",
    *(f"usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in (48, 64, 128, 256)),
    f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
    "usr/share/doc/tovalesk/PICTURES.md",
    "usr/bin/tovalesk-lesson",
    f"usr/share/applications/{APP_ID}.Lesson.desktop",
    *(f"usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.Lesson.png" for n in (32, 48, 64, 128, 256)),
    f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.Lesson.svg",
]
check = Checks()


def files_under(root):
    return sorted(os.path.relpath(os.path.join(d, f), root) for d, _, fs in os.walk(root) for f in fs
                  if not os.path.relpath(d, root).startswith("var"))


def run(*command, **kw):
    return subprocess.run(command, capture_output=True, text=True, **kw)


with tempfile.TemporaryDirectory() as work:
    # cmake --install into a staging root.
    staged = os.path.join(work, "staged")
    done = run("cmake", "--install", BUILD, "--prefix", "/usr", env=dict(os.environ, DESTDIR=staged))
    check("cmake --install", done.returncode == 0, done.stderr.strip()[-200:])
    check("it puts every file in its standard place, and nothing else", files_under(staged) == sorted(EXPECTED),
          str(files_under(staged)))
    # The programs use the system's Qt: the loader looks for it nowhere else
    # first, neither beside the program nor in the current directory.
    for program in sorted(os.listdir(os.path.join(staged, "usr/bin"))):
        dynamic = run("readelf", "-d", os.path.join(staged, "usr/bin", program)).stdout
        check(f"the installed {program} has no library search path of its own",
              "(RUNPATH)" not in dynamic and "(RPATH)" not in dynamic,
              str([line.strip() for line in dynamic.splitlines() if "PATH)" in line]))
    desktop = os.path.join(staged, DESKTOP)
    done = run("desktop-file-validate", desktop)
    check("desktop-file-validate accepts the entry", done.returncode == 0 and not done.stdout.strip(),
          done.stdout.strip())
    entry = open(desktop, encoding="utf-8").read()
    check("the entry has its name, English and Bulgarian comments, the icon and education categories",
          "Name=Tovalesk" in entry and "Comment=" in entry and "Comment[bg]=" in entry
          and f"Icon={APP_ID}" in entry and "Categories=Education;" in entry)
    lesson = os.path.join(staged, f"usr/share/applications/{APP_ID}.Lesson.desktop")
    done = run("desktop-file-validate", lesson)
    check("desktop-file-validate accepts the lesson's entry", done.returncode == 0 and not done.stdout.strip(),
          done.stdout.strip())
    entry = open(lesson, encoding="utf-8").read()
    check("the lesson's entry starts the lesson with its own icon",
          "Exec=tovalesk-lesson" in entry and f"Icon={APP_ID}.Lesson" in entry and "Name[bg]=" in entry)
    for n in (32, 48, 64, 128, 256):
        with Image.open(os.path.join(staged, f"usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.Lesson.png")) as icon:
            check(f"the lesson's {n} x {n} icon is {n} x {n}", icon.size == (n, n), icon.size)
    done = run("appstreamcli", "validate", "--no-net", os.path.join(staged, METAINFO))
    check("appstreamcli validates the metainfo", done.returncode == 0, done.stdout.strip().splitlines()[-1:] and
          done.stdout.strip().splitlines()[-1])
    check("the metainfo names release 1.00.0010",
          'release version="1.00.0010"' in open(os.path.join(staged, METAINFO), encoding="utf-8").read())
    with Image.open(os.path.join(staged, ICON)) as icon:
        check("the icon is 32 x 32", icon.size == (32, 32), icon.size)
    for n in (48, 64, 128, 256):
        with Image.open(os.path.join(staged, f"usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png")) as icon:
            check(f"the {n} x {n} icon is {n} x {n}", icon.size == (n, n), icon.size)
    svg = open(os.path.join(staged, f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg"), encoding="utf-8").read()
    check("the scalable icon is an SVG of a 32-unit square", "<svg" in svg and 'viewBox="0 0 32 32"' in svg)

    # The Debian package, installed with dpkg into a root of its own.
    done = run("cpack", "-G", "DEB", "-B", os.path.join(work, "package"), cwd=BUILD)
    packages = [f for f in os.listdir(os.path.join(work, "package")) if f.endswith(".deb")] \
        if os.path.isdir(os.path.join(work, "package")) else []
    check("CPack makes a Debian package", done.returncode == 0 and len(packages) == 1, done.stderr.strip()[-200:])
    if packages:
        package = os.path.join(work, "package", packages[0])
        fields = run("dpkg-deb", "-f", package, "Package", "Version", "Depends").stdout
        check("the package is tovalesk 1.00.0010 and needs the font and Qt",
              "Package: tovalesk" in fields and "Version: 1.00.0010" in fields and "fonts-liberation2" in fields
              and "libqt6widgets6" in fields, fields.replace("\n", "; "))
        root = os.path.join(work, "root")
        os.makedirs(os.path.join(root, "var/lib/dpkg/updates"))
        os.makedirs(os.path.join(root, "var/lib/dpkg/info"))
        open(os.path.join(root, "var/lib/dpkg/status"), "w").close()
        # The root's own package list is empty, so the dependencies are taken as given.
        done = run("dpkg", f"--root={root}", "--force-depends", "--force-script-chrootless", "--force-not-root",
                   "-i", package)
        check("dpkg installs it into a temporary root", done.returncode == 0, done.stderr.strip()[-300:])
        check("and puts the same files in the same places", files_under(root) == sorted(EXPECTED),
              str(files_under(root)))
        done = run(os.path.join(root, "usr/bin/tovalesk-trace"), "click:4", "tick")
        check("the installed programs run", done.returncode == 0 and "paint 2085 0 100 full" in done.stdout)
        pupil = os.path.join(work, "pupil.txt")
        with open(pupil, "w") as out:
            out.write("paint 2085 0 100 3135\npaint 1985 0 100 3135\n")
        done = run(os.path.join(root, "usr/bin/tovalesk-check"), pupil)
        check("the installed checker finds the mode and says where the pupil stopped",
              done.returncode == 1 and "Първа разлика: такт 2" in done.stdout, done.stdout.strip())
        shot = os.path.join(work, "lesson.png")
        done = run(os.path.join(root, "usr/bin/tovalesk-lesson"), "--mode", "2", "--tick", "5", "--grab", shot)
        check("the installed lesson draws itself", done.returncode == 0 and os.path.getsize(shot) > 0,
              done.stderr.strip()[-200:])

check.finish()
