#!/usr/bin/env bash
# Builds everything and runs every test: once in an ordinary (hardened)
# build, the page in a real browser included, then the whole suite again,
# the real program end to end included, with AddressSanitizer (leak checking
# on) and UndefinedBehaviorSanitizer;
# clang-tidy and cppcheck in between; last, the command-line fuzzers, built
# with clang, each for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh test

jobs=$(nproc)
# The page first: its tests in the build below run it in Chromium, driven by
# the puppeteer-core that the lock file pins.
bash tools/web.sh build
npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
cmake --preset test
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
bash tools/lint.sh build

cmake --preset sanitize
cmake --build build-sanitize -j "$jobs"
# The sanitizers' options are split at spaces and colons: the suppressions
# are read from a path that has neither, wherever the checkout is.
suppressions=$(mktemp /tmp/tovalesk-lsan-XXXXXX.supp)
trap 'rm -f "$suppressions"' EXIT
cp tests/lsan.supp "$suppressions"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -L sanitize

cmake --preset fuzz
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L fuzz
