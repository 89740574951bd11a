#!/usr/bin/env bash
# Runs ai-matches in shards side by side and adds their counts up:
#   tools/ai-matches/run.sh BUILD_DIR MATCHES SHARDS [PAIRING...]
# e.g. tools/ai-matches/run.sh build/release 200 8 hard-random impossible-veryeasy normal
# ONLY=FIGHTER plays just the matches that fighter takes part in (ai-matches --only); AI_MATCHES_MOVES=1 adds up
# how often each move was started, struck, was blocked and was parried.
set -euo pipefail
build=$1 matches=$2 shards=$3
shift 3
(($#)) || set -- hard-random impossible-veryeasy normal
pairings=()
for p in "$@"; do pairings+=(--pairing "$p"); done
[ -z "${ONLY:-}" ] || pairings+=(--only "$ONLY")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
per=$(((matches + shards - 1) / shards))
for ((s = 0; s < shards; ++s)); do
    "$build/tools/ai-matches" --matches "$per" --offset $((s * per)) --seed 1 "${pairings[@]}" >"$out/$s.txt" 2>/dev/null &
done
wait
cat "$out"/*.txt | awk '$1 == "count" { m[$2] += $3; w[$2] += $4; l[$2] += $5; d[$2] += $6 }
$1 == "move" { ms[$2] += $3; mh[$2] += $4; mb[$2] += $5; mp[$2] += $6 }
END {
    for (k in ms) printf "move %-24s started %6d  struck %6d  blocked %6d  parried %6d\n", k, ms[k], mh[k], mb[k], mp[k]
    for (k in m) {
        if (k == "rounds") continue
        if (index(k, ":")) printf "%-32s %5d matches  wins %5.1f%%\n", k, m[k], 100 * w[k] / m[k]
        else printf "%-32s %5d matches  first %5.1f%%  second %5.1f%%  draws %d\n", k, m[k], 100 * w[k] / m[k], 100 * l[k] / m[k], d[k]
    }
    printf "rounds %d, by time-over %d (%.1f%%)\n", m["rounds"], w["rounds"], m["rounds"] ? 100 * w["rounds"] / m["rounds"] : 0
}' | sort
