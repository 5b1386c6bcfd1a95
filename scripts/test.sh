#!/usr/bin/env bash
# The full run that CI makes; exits non-zero on any failure.
#  0. the layer boundaries of the includes;
#  1. a normal build with gcc and its test suite;
#  2. an AddressSanitizer + UndefinedBehaviorSanitizer build with clang, instrumented for libFuzzer, and
#     the same test suite;
#  3. in the sanitizer build: every shipped level played headless by the autopilot on a few seeds, a short
#     soak (level after level) and a bounded fuzzing run of the asset loaders.
#  4. the browser build, played in headless Chromium on a phone-sized page (scripts/web.sh --test).
# FLOTILLA_SOAK_MINUTES and FLOTILLA_FUZZ_SECONDS change the lengths of the soak and the fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs="$(nproc)"
[ "$jobs" -le 8 ] || jobs=8  # a shared machine: at most eight compilers at once
soak_minutes="${FLOTILLA_SOAK_MINUTES:-3}"
fuzz_seconds="${FLOTILLA_FUZZ_SECONDS:-60}"
level_seeds=(1 2)
level_seconds=40  # simulated seconds per match: enough to collect, fight and win the first levels

echo "== layer boundaries =="
bash scripts/check-boundaries.sh

# Both builds compile each target in unity batches of 16 sources: the heavy headers (JSON, formatting, the type
# descriptions) are parsed and instantiated once per batch instead of once per file, about a fifth of the compile time.
run_suite() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 "$@"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --no-tests=error)
}

# Plays one level with the autopilot and prints its summary line; fails on a sanitizer report.
play_level() {
  local level="$1" seed="$2" data status=0
  # Each save is synced to disk: a folder in memory where there is one keeps that quick.
  if [ -w /dev/shm ]; then data="$(mktemp -d -p /dev/shm)"; else data="$(mktemp -d)"; fi
  build-asan/flotilla --headless --autoplay --level "$level" --seed "$seed" --seconds "$level_seconds" --data-dir "$data" \
    >"$data/out" 2>"$data/err" ||
    status=$?
  if [ "$status" -eq 0 ]; then
    tail -n 1 "$data/out"
  else
    tail -n 40 "$data/err"
    echo "level $level seed $seed: FAILED (exit $status)"
  fi
  rm -rf "$data"
  return "$status"
}
export -f play_level
export level_seconds

echo "== normal build (gcc) =="
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++

echo "== sanitizer build (clang, ASan + UBSan, fuzzing instrumentation) =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DFLOTILLA_SANITIZE=ON -DFLOTILLA_FUZZ=ON -DFLOTILLA_BENCH=OFF

levels="$(grep -o '"levels/[^"]*"' assets/config/GameConfig.asset.json | wc -l)"
echo "== sanitizer build: levels 1..$levels played by the autopilot, seeds ${level_seeds[*]} =="
for level in $(seq 1 "$levels"); do
  for seed in "${level_seeds[@]}"; do echo "$level $seed"; done
done | xargs -P "$jobs" -n 2 bash -c 'play_level "$0" "$1"'

echo "== sanitizer build: soak for $soak_minutes simulated minutes =="
build-asan/flotilla_soak --minutes "$soak_minutes"

echo "== sanitizer build: fuzzing the asset loaders for $fuzz_seconds s =="
# New inputs go to the first folder; the shipped files and the seeds are read only.
corpus="build-asan/fuzz-corpus"
log="build-asan/fuzz.log"
mkdir -p "$corpus"
if ! build-asan/flotilla_fuzz_assets -print_funcs=0 -dict=tests/fuzz/assets.dict -max_total_time="$fuzz_seconds" -timeout=30 -artifact_prefix=build-asan/ \
  "$corpus" assets/scenes assets/prefabs assets/levels assets/config assets/materials assets/models tests/fuzz/seeds >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "fuzzing found a fault: the input that shows it is build-asan/crash-* (replay: build-asan/flotilla_fuzz_assets FILE)"
  exit 1
fi
grep -E '^(Done |stat::new_units_added)' "$log"

# The browser build, played in headless Chromium on a phone-sized page (libraries cached outside the checkout).
echo "== browser build and phone test =="
bash scripts/web.sh --test

echo "== all tests passed in every build =="
