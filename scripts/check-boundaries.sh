#!/usr/bin/env bash
# Keeps the layering of the code base: the backends (window, GL, sound, physics, storage libraries) are
# included only by the engine files that wrap them, app/ and game/ include none of them, and the engine's
# core includes nothing of the engine but the core and math.
# Usage: scripts/check-boundaries.sh [root]   (the checkout by default)
# Exits non-zero, listing every offending include, when a rule is broken.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

status=0
# forbid <what> <folders> <include pattern> [<path pattern of the files allowed to>]  (extended regexes)
forbid() {
  local what="$1" folders="$2" pattern="$3" allowed="${4:-^$}"
  local existing=() hits
  for f in $folders; do [ -d "$f" ] && existing+=("$f"); done
  [ ${#existing[@]} -eq 0 ] && return 0
  hits="$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*($pattern)" "${existing[@]}" |
          grep -vE "$allowed" || true)"
  if [ -n "$hits" ]; then
    echo "boundary: $what:"
    echo "$hits" | sed 's/^/  /'
    status=1
  fi
}

forbid "app/ and game/ reach the backends only through engine/" "app game" \
  '<(SDL|epoxy/|GL/|GLES3/|emscripten|AL/|al\.h|alc\.h|sndfile|ft2build|freetype|btBullet|Bullet[A-Za-z]*/|LinearMath/|sqlite3|tweeny/|stb/|nlohmann/|tiny_gltf)'
forbid "SDL only in the window library" engine '<SDL' '^engine/platform/(Window|SdlHapticDevice)\.cpp:'
forbid "GL, FreeType and stb only in the OpenGL renderer" engine '<(epoxy/|GL/|GLES3/|ft2build|freetype|stb/)' '^engine/render/gl/'
forbid "Emscripten only in the browser's platform files" engine '<emscripten' '^engine/platform/Browser'
forbid "OpenAL only in the OpenAL device" engine '<(AL/|al\.h|alc\.h)' '^engine/audio/OpenAlDevice\.'
forbid "libsndfile only in the desktop's sound-file decoder" engine '<sndfile' '^engine/audio/SoundFile\.cpp:'
forbid "Bullet only in physics" engine '<(btBullet|Bullet[A-Za-z]*/|LinearMath/)' '^engine/physics/'
forbid "SQLite only in the settings store" engine '<sqlite3' '^engine/platform/Settings[A-Za-z]*\.cpp:'
forbid "tweeny only in the tween layer" engine '<tweeny/' '^engine/tween/'
forbid "tinygltf only in the model loader" engine '<tiny_gltf' '^engine/assets/GltfMeshLoader\.cpp:'
forbid "the core depends on math alone" engine/core '"engine/' ':[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/(core|math)/'

[ "$status" -eq 0 ] && echo "boundary: every include keeps to its layer"
exit "$status"
