#!/usr/bin/env bash
# Line coverage of the fight: builds the coverage preset (no devices; only src/Core counts its lines), clears the
# counters, runs the fight's unit tests and a short soak of the shipped fighters, and prints what ran of src/Core
# per file and in total.
#   tools/coverage/run.sh [REPORT OPTIONS...]    e.g. tools/coverage/run.sh --unrun Physics/ --functions
# Report options: tools/coverage/report.py.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/coverage
jobs=${VELLMOR_JOBS:-3}
programs=()
for dir in tests/Core/*/; do
    name=$(basename "$dir")
    [ "$name" = fixtures ] || programs+=("test_Core_$name")
done
cmake --preset coverage >/dev/null
cmake --build --preset coverage -j"$jobs" --target "${programs[@]}" vellmor_soak
find "$build" -name '*.gcda' -delete
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null VELLMOR_SOURCE_DIR=$PWD
# Side by side, a few at a time; the counters of one object are merged under a lock.
printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} sh -c "$build/tests/{} >/dev/null 2>&1 || echo 'coverage: {} failed' >&2"
"$build"/vellmor_soak --matches 2 --seed 1 --rollback --round-seconds 4 >/dev/null
exec python3 tools/coverage/report.py "$build" "$@"
