#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see `build/flotilla --help`).
# Without a display, it plays one headless match with the autopilot and prints its summary.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target flotilla
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec build/flotilla --headless --autoplay "$@"
fi
exec build/flotilla "$@"
