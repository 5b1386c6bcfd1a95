#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see `build/flotilla --help`).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target flotilla
exec build/flotilla "$@"
