#!/usr/bin/env bash
# Installs the browser test's npm packages (web/package-lock.json) once into the cache folder given as $1,
# keyed by the lock file's hash, and prints the node_modules folder to put in NODE_PATH.
set -euo pipefail
cd "$(dirname "$0")"
lock_hash="$(sha1sum package-lock.json | cut -c1-12)"
dir="$1/npm-$lock_hash"
if [ ! -e "$dir/.complete" ]; then
  rm -rf "$dir" && mkdir -p "$dir"
  cp package.json package-lock.json "$dir/"
  (cd "$dir" && npm ci --no-audit --no-fund --ignore-scripts >&2)
  touch "$dir/.complete"
fi
echo "$dir/node_modules"
