#!/usr/bin/env bash
# Installs what is missing, builds in release mode and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
exec /usr/bin/python3 bench/run.py "$@"
