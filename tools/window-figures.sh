#!/usr/bin/env bash
# Measures the program in a real window on the software renderer: the time from its start to its first drawn frame
# (five starts, each in a fresh profile), and its peak resident memory over a fight of two rule-based opponents.
#
#   tools/window-figures.sh [PROGRAM] [FRAMES]
#
# PROGRAM is build/release/vellmor unless named; FRAMES (the fight's length in drawn frames) is 600. Without
# $DISPLAY the runs go to a private Xvfb display. Machines without a sound device play in silence.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="$(realpath "${1:-$ROOT/build/release/vellmor}")"
frames="${2:-600}"
[[ -x "$program" ]] || { echo "error: no program at $program (build the release preset first)" >&2; exit 2; }

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if [[ -z "${DISPLAY:-}" ]]; then
    command -v Xvfb >/dev/null || { echo "error: no \$DISPLAY and no Xvfb (apt-get install xvfb)" >&2; exit 2; }
    for ((display = 90; display < 190; display++)); do
        [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]] && continue
        Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            [[ -e "/tmp/.X11-unix/X$display" ]] && break
            sleep 0.1
        done
        [[ -e "/tmp/.X11-unix/X$display" ]] && kill -0 "$xvfb_pid" 2>/dev/null && break
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    [[ -n "$xvfb_pid" ]] || { echo "error: no free X display could be started" >&2; exit 1; }
    export DISPLAY=":$display"
fi
export LIBGL_ALWAYS_SOFTWARE=1
unset SDL_VIDEODRIVER

# Without a network the services log their faults; they are not the program's.
offline='allow "No internet connection detected."
allow "Internet connectivity test failed"
allow "Firebase not initialized. Cannot log event"'

printf '%s\nshot first.png\nquit\n' "$offline" >"$work/first.script"
for run in 1 2 3 4 5; do
    dir="$work/first-$run"
    mkdir -p "$dir"
    start=$(date +%s%N)
    (cd "$dir" && exec "$program" --profile profile --script ../first.script >log 2>&1) &
    pid=$!
    while [[ ! -s "$dir/first.png" ]] && kill -0 "$pid" 2>/dev/null; do sleep 0.005; done
    end=$(date +%s%N)
    wait "$pid" || { echo "error: the start failed (see its log):" >&2; cat "$dir/log" >&2; exit 1; }
    echo "first frame: $(((end - start) / 1000000)) ms after the start"
done

printf '%s\nuntil ControlsScript 900\nwait %s\nquit\n' "$offline" "$frames" >"$work/fight.script"
mkdir -p "$work/fight"
(cd "$work/fight" && exec "$program" --profile profile --script ../fight.script \
    --set 'config.json:deploymentOptions.deploymentType="VersusMode"' \
    --set 'config.json:deploymentOptions.controllers=["FuzzyAI","FuzzyAI"]' \
    --set 'config.json:deploymentOptions.selectedStageIndex=0' >log 2>&1) &
pid=$!
peak=0
while kill -0 "$pid" 2>/dev/null; do
    kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [[ -n "$kb" ]] && ((kb > peak)) && peak=$kb
    sleep 0.2
done
wait "$pid" || { echo "error: the fight failed (see its log):" >&2; cat "$work/fight/log" >&2; exit 1; }
echo "peak resident memory over $frames frames of a fight: $((peak / 1024)) MB"
