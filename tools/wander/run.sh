#!/usr/bin/env bash
# Random play through every screen: run.sh PROGRAM FRAMES [SEED [OUT]]
#
# Plays FRAMES frames of `vellmor --wander` (headless, offline) in one profile. When the game quits by itself (its
# exit button, say) it is started again with the next seed and the frames left, so a long run also passes through
# many start-ups with the balance and unlocks of the runs before. Fails as soon as a run fails: a negative balance,
# a screen with no way out, a logged error, a crash, or (under the sanitizers) a fault or a leak. Each run's
# output is OUT/run-N.log (default OUT: wander/SEED beside the program); at the end, the screens entered and how
# often, the lowest coin balance seen, and the time taken.
#
# Rounds last 20 s instead of 99: random hands seldom knock anyone out, and a battle that ran its whole clock
# (three rounds of 99 s) would fill most of a short run, which would then seldom reach the screens after a battle.
set -euo pipefail

if (($# < 2)); then
    echo "usage: $0 PROGRAM FRAMES [SEED [OUT]]" >&2
    exit 2
fi
program="$(realpath "$1")"
frames="$2"
seed="${3:-1}"
out="${4:-$(dirname "$program")/wander/$seed}"
rm -rf "$out"
mkdir -p "$out/profile"

left="$frames"
run=0
started=$SECONDS
while ((left > 0)); do
    log="$out/run-$run.log"
    status=0
    # Offline, the services log these two at error level by design.
    "$program" --profile "$out/profile" --wander "$left" --seed "$((seed + run))" \
        --set config.json:roundOptions._timer=20 --allow "No internet connection detected." --allow "Firebase not initialized" >"$log" 2>&1 || status=$?
    played="$(sed -n 's/^wander: played \([0-9][0-9]*\) frames.*/\1/p' "$log" | tail -n 1)"
    if ((status != 0)) || [[ -z "$played" ]]; then
        tail -n 40 "$log" >&2
        echo "error: run $run (seed $((seed + run))) failed with exit code $status; see $log" >&2
        exit 1
    fi
    if ((played == 0)); then
        echo "error: run $run played no frame; see $log" >&2
        exit 1
    fi
    grep -h '^wander: the game quit' "$log" || true
    left=$((left - played))
    run=$((run + 1))
done

echo "wander: $frames frames in $run run(s), $((SECONDS - started)) s; screens entered (visits):"
cat "$out"/run-*.log | sed -n 's/^wander: frame [0-9]*: //p' | sort | uniq -c | sort -rn
lowest="$(cat "$out"/run-*.log | sed -n 's/^wander: played .*; lowest balance \(-*[0-9][0-9]*\) coins;.*/\1/p' | sort -n | head -n 1)"
if [[ -n "$lowest" ]]; then
    echo "wander: lowest balance $lowest coins"
fi
