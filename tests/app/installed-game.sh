#!/usr/bin/env bash
# Installs the build into an empty prefix, checks what a desktop needs is there, and plays level 1 with
# the installed game from outside the checkout; --assets still wins over the installed assets.
# Usage: tests/app/installed-game.sh <build folder>
set -euo pipefail
build="$(cd "$1" && pwd)"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
for file in bin/flotilla share/flotilla/assets/scenes/Gameplay.scene.json share/applications/flotilla.desktop \
            share/icons/hicolor/scalable/apps/flotilla.svg share/icons/hicolor/256x256/apps/flotilla.png; do
  [ -e "$prefix/$file" ] || echo "install: $file is missing"
done

cd /
play() { env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/flotilla" --headless --data-dir "$prefix/data" "$@" 2>&1; }
play --autoplay --seed 3 --level 1
refused="$(play --assets "$prefix/elsewhere" || true)"  # no assets there: the load error names the folder
[[ "$refused" == *"$prefix/elsewhere/"* ]] || echo "install: --assets was not the folder used: $refused"
