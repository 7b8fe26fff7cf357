#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need and this
# machine lacks. Safe to run again: installed packages are left alone.
set -euo pipefail

packages=(
  cmake ninja-build g++ python3 pkg-config procps
  qt6-base-dev libgl-dev fonts-liberation2 libwebp-dev
  libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev libxcb-damage0-dev
  xvfb xdotool x11-utils openbox strace python3-pil python3-numpy
  clang-tidy cppcheck
  desktop-file-utils appstream dpkg-dev binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
