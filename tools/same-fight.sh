#!/usr/bin/env bash
# The fight gives the same bits everywhere: plays the same seeded soak matches from g++ and clang, debug and release
# builds, and a 64-bit ARM cross build run under qemu-user, and compares the state hashes they print.
#
#   tools/same-fight.sh [MATCHES] [SEED]      (default: 6 matches, seed 1; two of each gameplay type)
#
# Installs what it needs (tools/same-fight-packages.txt), builds only the soak runner of each preset, prints one line a
# build (each run's output is in build/PRESET/same-fight.log) and exits 1 when any hash differs from the first, or
# when the checkout changed while the builds were made.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

matches="${1:-6}"
seed="${2:-1}"
install_missing_packages
install_missing_packages "$ROOT/tools/same-fight-packages.txt"

# What the builds are made from: the commit and every change to it. A checkout that moves while the five builds are
# made would compare different programs, so the fingerprint is taken again once they stand.
fingerprint() {
    if git -C "$ROOT" rev-parse --git-dir >/dev/null 2>&1; then
        { git -C "$ROOT" rev-parse HEAD; git -C "$ROOT" diff HEAD; git -C "$ROOT" status --porcelain; } | sha256sum
    fi
}

builds=(debug release clang-debug clang-release aarch64)
before="$(fingerprint)"
for preset in "${builds[@]}"; do
    configure_and_build "$preset" vellmor_soak >/dev/null
done
if [[ "$(fingerprint)" != "$before" ]]; then
    echo "error: the checkout changed while the builds were made; run again on a tree that stays still" >&2
    exit 1
fi

first="" status=0
for preset in "${builds[@]}"; do
    runner=("$ROOT/build/$preset/vellmor_soak")
    [[ "$preset" == aarch64 ]] && runner=(qemu-aarch64 -L /usr/aarch64-linux-gnu "${runner[@]}")
    log="$ROOT/build/$preset/same-fight.log"
    if ! "${runner[@]}" --matches "$matches" --seed "$seed" --assets "$ROOT/assets" >"$log" 2>&1; then
        echo "$preset: the soak failed (build/$preset/same-fight.log):" >&2
        tail -n 5 "$log" >&2
        exit 1
    fi
    line="$(tail -n 1 "$log")"
    printf '%-14s %s\n' "$preset" "$line"
    if [[ -z "$first" ]]; then
        first="$line"
    elif [[ "$line" != "$first" ]]; then
        echo "$preset differs from ${builds[0]}" >&2
        status=1
    fi
done
((status == 0)) && echo "same fight in all ${#builds[@]} builds"
exit "$status"
