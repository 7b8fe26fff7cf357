#!/usr/bin/env bash
# clang-format's check of the layout of every C++ file (.clang-format), then
# clang-tidy (the checks chosen in .clang-tidy) and cppcheck on our code,
# both reading the compile commands of a configured build, and of the browser
# build for what only it compiles (web/):
#   tools/lint.sh [BUILD_DIR] [WEB_BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
web=${2:-build-web/wasm}

# The icon's pixels are written by tools/make-icon.py, not by hand.
git ls-files -z '*.cpp' '*.h' ':!resources/TovaleskIcon.h' | xargs -0 clang-format --dry-run --Werror
echo "clang-format: clean"

# Our folders are the ones git holds C++ files in; what a build generates
# lies elsewhere and is not checked. The one list for the files and the
# headers clang-tidy reports on.
folders=$(git ls-files '*.cpp' '*.h' | cut -d/ -f1 | sort -u | paste -sd'|')
headers="/($folders)/[^/]*\.h$"
# The build's compiler is GCC; a GCC-only warning option means nothing to clang.
run-clang-tidy -p "$build" -quiet -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option -header-filter="$headers" \
  "$PWD/($folders)/.*\.cpp$" > "$build/clang-tidy.log" 2>&1 || {
  grep -E '(warning|error):' "$build/clang-tidy.log" | sort -u
  echo "clang-tidy: findings above (whole log in $build/clang-tidy.log)"
  exit 1
}
echo "clang-tidy: clean"

# The page's binding and the floor it stands on, as the browser build
# compiles them: with emscripten's own target, system root and defines.
if [[ -f $web/compile_commands.json ]]; then
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  read -r -a emscripten <<<"$(em++ --cflags)"
  extra=()
  for flag in "${emscripten[@]}"; do extra+=("-extra-arg=$flag"); done
  run-clang-tidy -p "$web" -quiet -j "$(nproc)" "${extra[@]}" -header-filter="$headers" "$PWD/(web|play)/.*\.cpp$" \
    > "$web/clang-tidy.log" 2>&1 || {
    grep -E '(warning|error):' "$web/clang-tidy.log" | sort -u
    echo "clang-tidy (browser build): findings above (whole log in $web/clang-tidy.log)"
    exit 1
  }
  echo "clang-tidy (browser build): clean"
fi

# What the build generates (moc and resource code) is not ours. A test's own
# moc output, included at its end, checks for Qt's headers, which cppcheck
# does not read.
cppcheck --project="$build/compile_commands.json" -i "$build/" \
  --suppress="preprocessorErrorDirective:$build/*" \
  --library=qt --library=googletest --enable=warning,performance,portability --inline-suppr \
  --error-exitcode=1 --std=c++20 --quiet -j "$(nproc)"
# The page's binding, which only the browser build compiles.
cppcheck -I engine -I pixels -I design -D__EMSCRIPTEN__ --enable=warning,performance,portability --inline-suppr \
  --error-exitcode=1 --std=c++20 --quiet web/*.cpp
echo "cppcheck: clean"
