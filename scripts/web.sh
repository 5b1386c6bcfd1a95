#!/usr/bin/env bash
# Builds the game for the browser into build-web/: flotilla.html with its .js, .wasm and .data files.
#
#   scripts/web.sh                 build
#   scripts/web.sh --serve [PORT]  build, then serve build-web/ on every address of this machine (port 8080
#                                  by default) and print the URLs to open on a phone in the same network
#   scripts/web.sh --test          build, then play it in headless Chromium on a phone-sized page
#
# It installs what it needs, as scripts/install-deps.sh does: Debian's emscripten (and, for --test, chromium
# and npm where no npm is present). The libraries that Debian ships only as native code are built from their
# Debian source packages with emcmake, once per source version, into a cache outside the checkout
# ($XDG_CACHE_HOME/flotilla-web, else ~/.cache/flotilla-web), so fresh clones reuse them. The source
# packages come through a private apt directory whose entries are the system's own apt entries with their
# type changed to source; the system's apt configuration is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout="$PWD"

mode=build
port=8080
case "${1:-}" in
  "") ;;
  --serve) mode=serve; port="${2:-8080}" ;;
  --test) mode=test ;;
  *) echo "web.sh: unknown argument '$1' (use --serve [PORT] or --test)" >&2; exit 2 ;;
esac

jobs="$(nproc)"
[ "$jobs" -le 8 ] || jobs=8
cache="${XDG_CACHE_HOME:-$HOME/.cache}/flotilla-web"
export NODE_PATH=/usr/share/nodejs  # emscripten's tools find Debian's acorn there
# ccache may reuse compiles that read a precompiled header (the browser build makes one per library).
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros,include_file_mtime,include_file_ctime"

# --- the toolchain -----------------------------------------------------------------------------------------
# emscripten; dpkg-dev to unpack source packages; tcl and gcc to generate SQLite's single source file; the
# header-only libraries the game compiles with.
tools=(emscripten dpkg-dev tcl gcc libglm-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libstb-dev libcli11-dev libtweeny-dev libtinygltf-dev)
[ "$mode" != test ] || tools+=(chromium)
[ "$mode" != test ] || command -v npm >/dev/null || tools+=(npm)
bash scripts/install-deps.sh "${tools[@]}"
emcc_version="$(emcc -dumpversion)"
libs="$cache/emcc-$emcc_version"

# --- Debian source packages through a private apt directory --------------------------------------------------
apt_dir="$cache/apt"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1")
[ "$(id -u)" -ne 0 ] || apt_opts+=(-o "APT::Sandbox::User=root")  # root downloads into its own cache folder

write_source_entries() {
  rm -rf "$apt_dir/sources.list.d"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  # One-line entries: "deb [options] URI suite components" becomes "deb-src ...".
  : > "$apt_dir/sources.list"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >> "$apt_dir/sources.list"
  done
  # deb822 entries: the same stanzas with their Types line set to deb-src.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
  done
}

# Updates the private lists once per run of this script (libraries are built in subshells, hence a file).
refresh_source_lists() {
  [ "$(cat "$apt_dir/updated-by" 2>/dev/null)" != "$$" ] || return 0
  echo "web.sh: updating the private source package lists"
  apt-get "${apt_opts[@]}" update -qq
  echo "$$" > "$apt_dir/updated-by"
}

# The version `apt-get source` would fetch, read from the name of its .dsc file; empty when unknown.
source_version() {
  apt-get "${apt_opts[@]}" source --print-uris "$1" 2>/dev/null \
    | sed -n "s/^'[^']*' $1_\([^ ]*\)\.dsc .*/\1/p" | head -n 1
}

# Unpacks source package $1 into a fresh folder and prints that folder.
unpack_source() {
  local work="$cache/work/$1"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get "${apt_opts[@]}" source -qq "$1" >/dev/null 2>&1) \
    || { echo "web.sh: apt-get source $1 failed" >&2; exit 1; }
  find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# Builds library $1 (a source package) with recipe function $2 into the cache, unless it is there already,
# and prints its prefix. The folder is keyed by the source version and by the recipe's own text, so a
# changed recipe builds anew.
built_library() {
  local package="$1" recipe="$2" version prefix
  version="$(source_version "$package")"
  prefix="$(library_prefix "$package" "$version" "$recipe")"
  if [ -z "$version" ] || [ ! -e "$prefix/.complete" ]; then
    refresh_source_lists >&2  # fetch what the archive has now, not what an old list names
    version="$(source_version "$package")"
    [ -n "$version" ] || { echo "web.sh: no Debian source package '$package' in the system's archives" >&2; exit 1; }
    prefix="$(library_prefix "$package" "$version" "$recipe")"
  fi
  if [ ! -e "$prefix/.complete" ]; then
    echo "web.sh: building $package $version for the browser (once; cached in $prefix)" >&2
    local started=$SECONDS src
    src="$(unpack_source "$package")"
    rm -rf "$prefix" && mkdir -p "$prefix/include" "$prefix/lib"
    (cd "$src" && "$recipe" "$prefix" "$version") >"$cache/work/$package.log" 2>&1 \
      || { echo "web.sh: building $package failed; its log: $cache/work/$package.log" >&2; tail -n 20 "$cache/work/$package.log" >&2; exit 1; }
    rm -rf "$cache/work/$package"
    touch "$prefix/.complete"
    echo "web.sh: $package built in $((SECONDS - started)) s" >&2
  fi
  echo "$prefix"
}

library_prefix() {
  echo "$libs/$1-$2-$(declare -f "$3" | sha1sum | cut -c1-8)"
}

# --- recipes: each runs inside the unpacked source with the prefix as $1 ---------------------------------------
recipe_bullet() {
  case "$2" in 3.24*) ;; *) echo "Bullet $2 from the archive, but the game is built against 3.24"; return 1 ;; esac
  emcmake cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DUSE_DOUBLE_PRECISION=OFF -DBUILD_SHARED_LIBS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
  ninja -C build -j "$jobs" BulletDynamics BulletCollision LinearMath
  find build -name 'libBulletDynamics.a' -o -name 'libBulletCollision.a' -o -name 'libLinearMath.a' | xargs -I{} cp {} "$1/lib/"
  (cd src && find . -name '*.h' -exec cp --parents {} "$1/include/" \;)
}

recipe_freetype() {
  emcmake cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$1" -DBUILD_SHARED_LIBS=OFF \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  ninja -C build -j "$jobs" install
}

# Debian's SQLite source has no single-file amalgamation: it is generated on the host (with tclsh), then
# compiled for the browser. Exclusive locking keeps the write-ahead log's index in memory, as the browser's
# file system has no shared memory to map.
recipe_sqlite3() {
  mkdir -p host && (cd host && ../configure >/dev/null && make -j "$jobs" sqlite3.c sqlite3.h)
  emcc -O2 -c host/sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1
  emar rcs "$1/lib/libsqlite3.a" sqlite3.o
  cp host/sqlite3.h "$1/include/"
}

write_source_entries
bullet="$(built_library bullet recipe_bullet)"
freetype="$(built_library freetype recipe_freetype)"
sqlite="$(built_library sqlite3 recipe_sqlite3)"

# --- the game ----------------------------------------------------------------------------------------------------
# Unity batches of 16 sources, as the test script's builds (about three fifths of the compile time).
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
  "-DCMAKE_FIND_ROOT_PATH=$bullet;$freetype;$sqlite" >/dev/null
cmake --build build-web -j "$jobs" --target flotilla
echo "web.sh: built $checkout/build-web/flotilla.html"

case "$mode" in
  serve)
    echo "web.sh: serving build-web/ on port $port; open one of these on a phone in the same network:"
    for address in $(hostname -I 2>/dev/null) 127.0.0.1; do
      case "$address" in *:*) ;; *) echo "  http://$address:$port/flotilla.html" ;; esac
    done
    exec /usr/bin/python3 -m http.server "$port" --bind 0.0.0.0 --directory build-web
    ;;
  test)
    node_modules="$(bash web/install-test-deps.sh "$cache")"
    NODE_PATH="$node_modules" node web/phone-test.js build-web build-web/phone.png
    ;;
esac
