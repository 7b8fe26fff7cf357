#!/usr/bin/env bash
# Builds the program and opens it; with "lesson", the lesson window:
#   tools/run.sh            the window
#   tools/run.sh lesson     the lesson window (tovalesk-lesson)
# Any further arguments go to the program (the lesson's --mode N, --tick K...).
# Also builds the tools the README shows at work (tovalesk-trace and
# tovalesk-render, in build/tools/). Installs only what building and running
# them needs; tools/test.sh installs the rest.
set -euo pipefail
cd "$(dirname "$0")/.."

target=tovalesk
program=build/window/tovalesk
if [[ ${1:-} == lesson ]]; then
  shift
  target=tovalesk-lesson
  program=build/lesson/tovalesk-lesson
fi

bash tools/install-deps.sh run
cmake --preset run >/dev/null
cmake --build build -j "$(nproc)" --target "$target" tovalesk-trace tovalesk-render
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "no display to open the window on: set DISPLAY (for example, start Xvfb :1 & and use DISPLAY=:1)" >&2
  exit 1
fi
exec "$program" "$@"
