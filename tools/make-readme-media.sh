#!/usr/bin/env bash
# Makes the README's pictures from the real code: the window in the middle of
# a traversal (the real program under Xvfb), the contact sheet of all eleven
# modes, one traversal as an animation, its arrival map, and the lesson
# window at a tick (drawn offscreen by the lesson itself). Run after a build:
#   bash tools/make-readme-media.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
mkdir -p docs
/usr/bin/python3 tools/screenshot.py "$build/window/tovalesk" "$build/layout.json" docs/screenshot.png
"$build/tools/tovalesk-render" sheet --at 0.5 --out docs/sheet.png
"$build/tools/tovalesk-render" animation --mode 8 --out docs/diagonal-to-centre.webp
"$build/tools/tovalesk-render" arrival --mode 10 --out docs/arrival-mixed.png
"$build/lesson/tovalesk-lesson" --mode 9 --tick 12 --scale 2 --grab docs/lesson.png
ls -l docs
