#!/usr/bin/env bash
# Builds the fuzz preset and runs every libFuzzer target for SECONDS each (default 600), starting from the seeds
# in tools/fuzz/seeds and the shipped data. A finding stops the run and is kept in build/fuzz/findings/.
#   tools/fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
seconds="${1:-600}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(messages asset_json rule_text store_file version_text)

build=(cmake --build --preset fuzz -j "$(build_jobs)")
for t in "${targets[@]}"; do build+=(--target "fuzz-$t"); done
(cd "$ROOT" && cmake --preset fuzz >/dev/null && "${build[@]}")

out="$ROOT/build/fuzz"
mkdir -p "$out/findings"
for t in "${targets[@]}"; do
    corpus="$out/corpus/$t"
    mkdir -p "$corpus"
    seeds=()
    [[ -d "$ROOT/tools/fuzz/seeds/$t" ]] && seeds+=("$ROOT/tools/fuzz/seeds/$t")
    if [[ "$t" == asset_json ]]; then # the shipped data's own text
        mkdir -p "$out/seeds/asset_json"
        cp "$ROOT/assets/config.json" "$ROOT"/assets/fighters/*/*.json "$out/seeds/asset_json/"
        seeds+=("$out/seeds/asset_json")
    fi
    echo "fuzz: $t for ${seconds}s"
    log="$out/findings/$t.log"
    # The target's own standard error is closed (refused input is logged there); libFuzzer still reports.
    if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$out/fuzz/fuzz-$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 -close_fd_mask=2 \
        -artifact_prefix="$out/findings/$t-" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "fuzz: $t failed; the input is in $out/findings/ and the report in $log" >&2
        exit 1
    fi
    grep -E '^Done [0-9]+ runs' "$log" || { echo "fuzz: $t did not run" >&2; exit 1; }
done
echo "fuzz: no findings"
