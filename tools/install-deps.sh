#!/usr/bin/env bash
# Installs, with apt-get, what this machine lacks of a set of packages:
#   tools/install-deps.sh run    what building and running the program needs
#   tools/install-deps.sh web    what building the page needs (tools/web.sh)
#   tools/install-deps.sh test   all that, and everything the tests, the
#                                companion tools, the linters and the
#                                benchmarks need, the browser included
# Safe to run again: installed packages are left alone.
set -euo pipefail

run=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev fonts-liberation2 qt6-translations-l10n libwebp-dev
)
web=(cmake ninja-build g++ emscripten esbuild)
test=(
  "${run[@]}" emscripten esbuild chromium firefox-esr webkit2gtk-driver
  python3 procps python3-pil python3-numpy
  libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev libxcb-damage0-dev libxcb-shm0-dev
  xvfb xdotool x11-utils openbox strace weston qt6-wayland dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher python3-speechd gir1.2-wnck-3.0
  clang-tidy cppcheck clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
)

case "${1:-test}" in
  run) packages=("${run[@]}") ;;
  web) packages=("${web[@]}") ;;
  test) packages=("${test[@]}") ;;
  *) echo "usage: tools/install-deps.sh [run|web|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

# The browser tests run under Node.js with npm; Debian's, where the machine has none.
if [[ ${1:-test} == test ]] && ! command -v npm >/dev/null; then
  missing+=(nodejs npm)
fi

if ((${#missing[@]})); then
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
      echo "missing packages, and no sudo to install them: as root, run apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
