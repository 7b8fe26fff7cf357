#!/usr/bin/env python3
"""The README's pictures are there, and each is one that
tools/make-readme-media.sh really writes (a command of the script names it as
its output, not only a comment or an echo), so they can be made again after a
change."""
import re
import sys
from pathlib import Path

from tovalesk_test import Checks

root = Path(sys.argv[1])
readme = (root / "README.md").read_text()
script = (root / "tools" / "make-readme-media.sh").read_text()
# The commands of the script, comments left out; a line's output is the path
# after --out (or the lesson's --grab), or the last argument of the screenshot command.
commands = [line.split("#", 1)[0].strip() for line in script.splitlines()]
written = set()
for command in commands:
    if not command or command.startswith(("echo", "ls")):
        continue
    out = re.search(r"--(?:out|grab)\s+(\S+)", command)
    if out:
        written.add(out.group(1))
    elif "screenshot.py" in command:
        written.add(command.split()[-1])
pictures = re.findall(r"!\[[^\]]*\]\((docs/[^)]+)\)", readme)
check = Checks()
check("the README shows pictures", len(pictures) >= 3, len(pictures))
for picture in pictures:
    check(f"{picture} is there", (root / picture).is_file() and (root / picture).stat().st_size > 1000)
    check(f"{picture} is written by the script", picture in written, "" if picture in written else sorted(written))
check.finish()
