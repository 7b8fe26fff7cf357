#!/usr/bin/env python3
"""tovalesk-export: the layout as the build wrote it, the page from the files
in web/; help and bad arguments write nothing (the offline file is made from
a built site only); a write that fails leaves the old file byte for byte.

usage: check_export.py EXPORT LAYOUT_JSON WEB_FOLDER"""
import os
import resource
import signal
import subprocess
import sys
import tempfile

from tovalesk_test import Checks

EXPORT, LAYOUT, WEB = sys.argv[1], sys.argv[2], sys.argv[3]
TEMPLATE, STYLE = os.path.join(WEB, "index.html"), os.path.join(WEB, "tovalesk.css")
check = Checks()


def export(*arguments, cwd, **options):
    return subprocess.run([EXPORT, *arguments], capture_output=True, text=True, cwd=cwd, **options)


def small_files():
    """Files may not grow past 1000 bytes: every write of a page fails."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (1000, 1000))


with tempfile.TemporaryDirectory() as folder:
    done = export("layout", "--out", "layout.json", cwd=folder)
    check("layout: the geometry the build wrote", done.returncode == 0 and
          open(os.path.join(folder, "layout.json"), "rb").read() == open(LAYOUT, "rb").read(), done.stderr.strip())

    page = os.path.join(folder, "index.html")
    done = export("page", "--template", TEMPLATE, "--style", STYLE, "--out", page, cwd=folder)
    html = open(page, encoding="utf-8").read() if done.returncode == 0 else ""
    check("page: every @NAME@ filled in, the stylesheet inside", done.returncode == 0 and "@" not in html.replace(
        "@media", "") and "#Picture1 {" in html and 'data-step-interval-ms="50"' in html, done.stderr.strip())

    before = set(os.listdir(folder))
    for arguments in (["--help"], ["-h"], ["page", "--help"], ["layout", "--out", "-h"]):
        done = export(*arguments, cwd=folder)
        check(f"{' '.join(arguments)}: the help, status 0", done.returncode == 0 and done.stdout.startswith("usage:"))
    for arguments, says in ((["-"], '"-": not a command'),
                            (["layout", "--out"], "--out: wants a path after it"),
                            (["layout"], "layout: wants --out PATH"),
                            (["page", "--out", "x.html"], "page: wants --template PATH"),
                            (["layout", "--style", "a.css", "--out", "x.json"], '"--style" is not an option of it'),
                            (["page", "--template", "none.html", "--style", STYLE, "--out", "x.html"],
                             "cannot read none.html: No such file or directory"),
                            (["page", "--template", "/dev/zero", "--style", STYLE, "--out", "x.html"],
                             "cannot read /dev/zero: larger than 64 MiB"),
                            (["page", "--template", folder, "--style", STYLE, "--out", "x.html"],
                             "Is a directory"),
                            (["layout", "--out", folder], "is a folder, not a file to write"),
                            (["layout", "--out", "a.json", "--out", "b.json"], "--out: given twice"),
                            (["offline", "--site", WEB, "--out", "x.html"], "offline: wants --module PATH"),
                            (["offline", "--site", WEB, "--module", "none.mjs", "--out", "x.html"], "cannot read")):
        done = export(*arguments, cwd=folder)
        lines = done.stderr.strip().splitlines()
        check(f"{' '.join(arguments)}: status 2 and one line that says why",
              done.returncode == 2 and len(lines) == 1 and says in lines[0], done.stderr.strip())
    check("help and refusals wrote nothing", set(os.listdir(folder)) == before, sorted(set(os.listdir(folder)) - before))

    # A name that the design has no value for is refused, not left in the page.
    bad = os.path.join(folder, "bad.html")
    open(bad, "w").write("<title>@TITEL@</title>\n")
    done = export("page", "--template", bad, "--style", STYLE, "--out", "x.html", cwd=folder)
    check("a mistyped @NAME@ is refused", done.returncode == 2 and "@TITEL@" in done.stderr, done.stderr.strip())
    # A template with a place for a script that is not beside it, or that
    # would end its own element: refused, never a page without it.
    open(bad, "w").write("<script>\n@PAGE_START@</script>\n")
    done = export("page", "--template", bad, "--style", STYLE, "--out", "x.html", cwd=folder)
    check("a page's script missing beside its template is refused",
          done.returncode == 2 and "page-start.js" in done.stderr, done.stderr.strip())
    open(os.path.join(folder, "page-start.js"), "w").write("document.write('</SCRIPT>');\n")
    done = export("page", "--template", bad, "--style", STYLE, "--out", "x.html", cwd=folder)
    check("a page's script that would end its element is refused",
          done.returncode == 2 and "cannot go inline" in done.stderr, done.stderr.strip())
    os.remove(os.path.join(folder, "page-start.js"))

    # A full disk, as far as the program can tell: the old page stays whole.
    old = open(page, "rb").read()
    done = export("page", "--template", TEMPLATE, "--style", STYLE, "--out", page, cwd=folder, preexec_fn=small_files)
    check("a write that fails: status 2 and the cause", done.returncode == 2 and "File too large" in done.stderr,
          done.stderr.strip())
    check("and the old page byte for byte, nothing beside it",
          open(page, "rb").read() == old and sorted(os.listdir(folder)) == sorted(before | {"bad.html"}),
          sorted(os.listdir(folder)))
check.finish()
