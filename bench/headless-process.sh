#!/usr/bin/env bash
# Times the whole headless process of one autoplayed match, start-up and teardown included, as a player's
# device would run it: the executable is started RUNS times, each with a fresh empty data folder, and the
# median wall time is printed with the match's simulated frames and the frames per second that makes
# (the match options default to --seed 3 --level 1).
# Builds nothing. Every run must print the same summary line (the same seed replays the same match).
#
#   bench/headless-process.sh [EXECUTABLE] [RUNS] [-- match options]
#   e.g. bench/headless-process.sh build-headless/flotilla 21 -- --seed 7 --level 3
set -euo pipefail
export LC_ALL=C  # a decimal point in the clock readings

executable=${1:-build-headless/flotilla}
runs=${2:-21}
shift $(($# < 2 ? $# : 2))
[[ ${1:-} == -- ]] && shift
match=("$@")
(($# > 0)) || match=(--seed 3 --level 1)

[[ -x $executable ]] || { echo "headless-process.sh: $executable is not an executable (build it first)" >&2; exit 2; }
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "headless-process.sh: RUNS must be a positive whole number, not '$runs'" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

summary=""
times=()
for ((run = 0; run < runs; ++run)); do
    data="$scratch/data$run"
    mkdir "$data"
    start=$EPOCHREALTIME
    if ! line=$("$executable" --headless --autoplay "${match[@]}" --data-dir "$data" 2>"$scratch/log"); then
        echo "headless-process.sh: run $run failed:" >&2
        cat "$scratch/log" >&2
        exit 1
    fi
    end=$EPOCHREALTIME
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
    if [[ -z $summary ]]; then
        summary=$line
    elif [[ $line != "$summary" ]]; then
        echo "headless-process.sh: run $run ended differently:" >&2
        echo "  first: $summary" >&2
        echo "  now:   $line" >&2
        exit 1
    fi
done

seconds=$(sed -n 's/.*seconds=\([0-9.]*\).*/\1/p' <<<"$summary")
[[ -n $seconds ]] || { echo "headless-process.sh: no seconds= in the summary: $summary" >&2; exit 1; }
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }')
awk -v s="$seconds" -v ms="$median" -v runs="$runs" -v line="$summary" 'BEGIN {
    frames = int(s * 60 + 0.5)
    printf "%s\n", line
    printf "runs=%d median_ms=%.2f frames=%d frames_per_second=%.0f\n", runs, ms, frames, frames / (ms / 1000)
}'
