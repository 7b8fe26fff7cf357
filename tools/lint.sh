#!/usr/bin/env bash
# clang-tidy (the checks chosen in .clang-tidy) and cppcheck on our code,
# both reading the compile commands of a configured build:
#   tools/lint.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

sources='(engine|pixels|doubles|design|toolkit|window|tools|bench|tests)/.*\.cpp$'
# The build's compiler is GCC; a GCC-only warning option means nothing to clang.
run-clang-tidy -p "$build" -quiet -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option "$PWD/$sources" > "$build/clang-tidy.log" 2>&1 || {
  grep -E '(warning|error):' "$build/clang-tidy.log" | sort -u
  echo "clang-tidy: findings above (whole log in $build/clang-tidy.log)"
  exit 1
}
echo "clang-tidy: clean"

# What the build generates (moc and resource code) is not ours. A test's own
# moc output, included at its end, checks for Qt's headers, which cppcheck
# does not read.
cppcheck --project="$build/compile_commands.json" -i "$build/" \
  --suppress="preprocessorErrorDirective:$build/*" \
  --library=qt --library=googletest --enable=warning,performance,portability --inline-suppr \
  --error-exitcode=1 --std=c++20 --quiet -j "$(nproc)"
echo "cppcheck: clean"
