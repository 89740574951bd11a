#!/usr/bin/env bash
# Plays one driver script with the real program: run-script.sh VELLMOR SCRIPT.
#
# Header lines of the script (comments to the program) choose how:
#   # options: ARGS...              more program options (--scene NAME, --size WxH, --set ...)
#   # window                        a real window on a private Xvfb display instead of --headless;
#                                   skipped (exit 77) when Xvfb is not installed
#   # when FILE.png: xdotool ARGS   once the script's `shot FILE.png` is written, sends real X events;
#                                   %WINDOW stands for the program's window
# Screenshots go to build/.../play/NAME/ and the profile is a fresh folder there; exits as the program does.
set -euo pipefail

program="$(realpath "$1")"
script="$(realpath "$2")"
name="$(basename "$script" .script)"
out="$(dirname "$program")/play/$name"
rm -rf "$out"
mkdir -p "$out/profile"
cd "$out"

options=()
window=0
when_files=()
when_commands=()
while IFS= read -r line; do
    if [[ "$line" =~ ^#\ options:\ (.*)$ ]]; then
        read -r -a more <<<"${BASH_REMATCH[1]}"
        options+=("${more[@]}")
    elif [[ "$line" =~ ^#\ window[[:space:]]*$ ]]; then
        window=1
    elif [[ "$line" =~ ^#\ when\ ([^:]+):\ xdotool\ (.*)$ ]]; then
        when_files+=("${BASH_REMATCH[1]}")
        when_commands+=("${BASH_REMATCH[2]}")
    fi
done <"$script"

run=("$program" --profile "$out/profile" --script "$script" "${options[@]}")

if ((window == 0)); then
    exec "${run[@]}" --headless
fi

# ---- a real window on a display of our own ------------------------------------------------------------------
if ! command -v Xvfb >/dev/null; then
    echo "SKIPPED: Xvfb is not installed, so $name can't open a real window (apt-get install xvfb)"
    exit 77
fi
if ((${#when_commands[@]} > 0)) && ! command -v xdotool >/dev/null; then
    echo "SKIPPED: xdotool is not installed, so $name can't send real events (apt-get install xdotool)"
    exit 77
fi

# The first display number with neither a socket nor a lock; Xvfb's own check settles a race with another test.
xvfb_pid=""
for ((display = 90; display < 190; display++)); do
    [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]] && continue
    Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for ((i = 0; i < 100; i++)); do
        [[ -e "/tmp/.X11-unix/X$display" ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [[ -e "/tmp/.X11-unix/X$display" ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        break
    fi
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
done
if [[ -z "$xvfb_pid" ]]; then
    echo "error: no free X display could be started (see $out/xvfb.log)" >&2
    exit 1
fi
program_pid=""
cleanup() {
    if [[ -n "$program_pid" ]]; then
        kill "$program_pid" 2>/dev/null || true
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

export DISPLAY=":$display"
# Under LeakSanitizer: what the system's window libraries keep until exit is theirs, not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$script")/lsan-suppressions.txt"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
"${run[@]}" &
program_pid=$!

# Each `when` waits for its picture (while the program runs), then sends its events to the program's window.
status_file="$out/when-failed"
for ((i = 0; i < ${#when_commands[@]}; i++)); do
    file="${when_files[$i]}"
    while [[ ! -s "$file" ]]; do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            echo "error: the program ended before it wrote $file" >&2
            touch "$status_file"
            break 2
        fi
        sleep 0.05
    done
    window_id="$(xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1 || true)"
    if [[ -z "$window_id" ]]; then
        echo "error: the program's window was not found" >&2
        touch "$status_file"
        break
    fi
    command="${when_commands[$i]//%WINDOW/$window_id}"
    read -r -a words <<<"$command"
    echo "xdotool ${words[*]}"
    xdotool "${words[@]}" || { echo "error: xdotool ${words[*]} failed" >&2; touch "$status_file"; }
done

status=0
wait "$program_pid" || status=$?
program_pid=""
if [[ -e "$status_file" ]]; then
    exit 1
fi
exit "$status"
