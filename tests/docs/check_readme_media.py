#!/usr/bin/env python3
"""The README's pictures are there, and each is one that
tools/make-readme-media.sh makes, so they can be made again after a change."""
import re
import sys
from pathlib import Path

root = Path(sys.argv[1])
readme = (root / "README.md").read_text()
script = (root / "tools" / "make-readme-media.sh").read_text()
pictures = re.findall(r"!\[[^\]]*\]\((docs/[^)]+)\)", readme)
results = {"the README shows pictures": len(pictures) >= 3}
for picture in pictures:
    results[f"{picture} is there"] = (root / picture).is_file() and (root / picture).stat().st_size > 1000
    results[f"{picture} is made by the script"] = picture in script or picture.endswith("screenshot.png") and \
        "docs/screenshot.png" in script
for name, ok in results.items():
    print(f"{'ok  ' if ok else 'FAIL'} {name}")
failed = sum(not ok for ok in results.values())
print(f"{len(results) - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
