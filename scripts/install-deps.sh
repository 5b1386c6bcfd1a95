#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need; with package names as arguments,
# installs those instead (scripts/web.sh asks for the browser build's).
# Idempotent: packages already present are skipped; uses sudo when not root.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ pkg-config
  clang libclang-rt-14-dev llvm
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev libbullet-dev
  libsdl2-dev libepoxy-dev libfreetype-dev libstb-dev fonts-dejavu-core
  libopenal-dev libsndfile1-dev
  libtweeny-dev libtinygltf-dev nlohmann-json3-dev libsqlite3-dev libspdlog-dev libcli11-dev
  xvfb xauth libgl1-mesa-dri
)
[ $# -eq 0 ] || packages=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
