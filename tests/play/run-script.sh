#!/usr/bin/env bash
# Plays one driver script with the real program: run-script.sh VELLMOR SCRIPT.
#
# Header lines of the script (comments to the program) choose how:
#   # options: ARGS...              more program options (--scene NAME, --size WxH, --set ...)
#   # window                        a real window on a private Xvfb display instead of --headless;
#                                   skipped (exit 77) when Xvfb is not installed
#   # when FILE.png: xdotool ARGS   once the script's `shot FILE.png` is written, sends real X events;
#                                   %WINDOW stands for the program's window
#   # when FILE.png: x11 ARGS       the same with x11.py (beside this file): `close %WINDOW` asks the window
#                                   to close as a window manager does, `unfocus` takes the focus away
#   # serve: DIR                    serves DIR (beside the script) over HTTP on loopback while the program
#                                   runs (with DIR/server.py when there is one); %PORT in the options stands
#                                   for its port
#   # expect FILE: TEXT             after a good run, FILE (below the output folder) holds lines containing
#                                   each TEXT, in the order of these lines; output.log is what the program
#                                   wrote (headless runs)
#   # then restart with: FILE       after a good run, starts the program again (headless, same options and
#                                   profile) with the script FILE beside this one: what must outlive a restart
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
when_tools=()
when_commands=()
serve=""
expect_files=()
expect_texts=()
restart=""
while IFS= read -r line; do
    if [[ "$line" =~ ^#\ serve:\ (.*)$ ]]; then
        serve="$(dirname "$script")/${BASH_REMATCH[1]}"
    elif [[ "$line" =~ ^#\ expect\ ([^:]+):\ (.*)$ ]]; then
        expect_files+=("${BASH_REMATCH[1]}")
        expect_texts+=("${BASH_REMATCH[2]}")
    elif [[ "$line" =~ ^#\ options:\ (.*)$ ]]; then
        read -r -a more <<<"${BASH_REMATCH[1]}"
        options+=("${more[@]}")
    elif [[ "$line" =~ ^#\ window[[:space:]]*$ ]]; then
        window=1
    elif [[ "$line" =~ ^#\ then\ restart\ with:\ (.*)$ ]]; then
        restart="$(dirname "$script")/${BASH_REMATCH[1]}"
    elif [[ "$line" =~ ^#\ when\ ([^:]+):\ (xdotool|x11)\ (.*)$ ]]; then
        when_files+=("${BASH_REMATCH[1]}")
        when_tools+=("${BASH_REMATCH[2]}")
        when_commands+=("${BASH_REMATCH[3]}")
    fi
done <"$script"

# ---- a web server of our own on loopback ----------------------------------------------------------------------
server_pid=""
stop_server() {
    if [[ -n "$server_pid" ]]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
        server_pid=""
    fi
}
if [[ -n "$serve" ]]; then
    # The log exists before the server starts: the background job opens it only when it is scheduled.
    : >"$out/server.log"
    if [[ -f "$serve/server.py" ]]; then
        python3 -u "$serve/server.py" 0 >"$out/server.log" 2>&1 &
    else
        python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$serve" >"$out/server.log" 2>&1 &
    fi
    server_pid=$!
    port=""
    for ((i = 0; i < 200; i++)); do
        port="$(sed -n 's/.* port \([0-9][0-9]*\).*/\1/p' "$out/server.log" | head -n 1)"
        [[ -n "$port" ]] && break
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [[ -z "$port" ]]; then
        echo "error: the test web server did not start (see $out/server.log)" >&2
        stop_server
        exit 1
    fi
    for ((i = 0; i < ${#options[@]}; i++)); do
        options[$i]="${options[$i]//%PORT/$port}"
    done
fi

# Each expected text must be found on a later line of its file than the one before it.
check_expectations() {
    local previous_file="" line_no=0 i
    for ((i = 0; i < ${#expect_files[@]}; i++)); do
        local file="$out/${expect_files[$i]}" text="${expect_texts[$i]}"
        [[ "$file" != "$previous_file" ]] && line_no=0
        previous_file="$file"
        local found
        found="$(tail -n "+$((line_no + 1))" "$file" 2>/dev/null | grep -n -F -m 1 -- "$text" | cut -d: -f1 || true)"
        if [[ -z "$found" ]]; then
            echo "error: ${expect_files[$i]} has no line with '$text' after line $line_no" >&2
            return 1
        fi
        line_no=$((line_no + found))
    done
}

run=("$program" --profile "$out/profile" --script "$script" "${options[@]}")

if ((window == 0)); then
    set +e
    "${run[@]}" --headless 2>&1 | tee "$out/output.log"
    status=${PIPESTATUS[0]}
    if ((status == 0)) && [[ -n "$restart" ]]; then
        echo "restarting with $(basename "$restart")"
        "$program" --profile "$out/profile" --script "$(realpath "$restart")" "${options[@]}" --headless 2>&1 |
            tee -a "$out/output.log"
        status=${PIPESTATUS[0]}
    fi
    set -e
    stop_server
    if ((status == 0)); then
        check_expectations || status=1
    fi
    exit "$status"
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
    stop_server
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
    tool=(xdotool)
    [[ "${when_tools[$i]}" == x11 ]] && tool=(python3 "$(dirname "$script")/x11.py")
    echo "${when_tools[$i]} ${words[*]}"
    "${tool[@]}" "${words[@]}" || { echo "error: ${when_tools[$i]} ${words[*]} failed" >&2; touch "$status_file"; }
done

status=0
wait "$program_pid" || status=$?
program_pid=""
if [[ -e "$status_file" ]]; then
    exit 1
fi
if ((status == 0)); then
    check_expectations || status=1
fi
exit "$status"
