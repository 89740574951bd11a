#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source of src/ (or the sources named), using the debug
# build's compile database.   tools/lint.sh [FILE.cpp ...]
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
db=build/debug/compile_commands.json
[[ -f "$db" ]] || { echo "lint: $db is missing; build the debug preset first" >&2; exit 1; }
if (($#)); then
    files=("$@")
else
    mapfile -t files < <(git ls-files -co --exclude-standard -- 'src/*.cpp')
fi
((${#files[@]})) || exit 0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
printf '%s\n' "${files[@]}" | xargs -P "${VELLMOR_JOBS:-$(nproc)}" -n 4 clang-tidy -p build/debug --quiet --extra-arg=-Wno-unknown-warning-option --warnings-as-errors='*' >"$log" 2>&1
status=$?
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated|^Suppressed [0-9]+ warnings|^Use -header-filter|treated as errors' "$log" || true
if ((status != 0)); then
    echo "lint: clang-tidy reported errors" >&2
    exit 1
fi
echo "lint: clean"
