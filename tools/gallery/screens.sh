#!/usr/bin/env bash
# Shoots every screen of the game at the screen sizes we support, to be looked at before a release: the tours in
# this folder (tour-*.script) and the driver scripts of tests/play that reach the other screens, each played
# headless in a fresh profile at every size.
#
#   tools/gallery/screens.sh [-p PRESET] [-j JOBS] [SCRIPT...]
#
# PRESET is the build to play (default debug; it is built first); SCRIPT names a tour or driver script (default:
# all of them). The pictures go to build/PRESET/screens/WIDTHxHEIGHT/SCRIPT/, with each run's log beside them.
set -euo pipefail
source "$(dirname "$0")/../lib/common.sh"

preset=debug
jobs=3
while getopts "p:j:" option; do
    case "$option" in
        p) preset="$OPTARG" ;;
        j) jobs="$OPTARG" ;;
        *) sed -n '2,9p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

sizes=(1280x720 1920x1080 2400x1080 1024x768)
# Driver scripts that reach the screens the tours don't: results, story, challenges, shop, tutorial, rewards. Scripts
# that touch fixed pixels (touch-fight, replay) play only at the size they were written for, so they are left out.
played=(versus versus-result story-won story-lost challenge-passed challenge-timeout pause-options shop try-stage
    tutorial multiplied-reward)
scripts=()
if (($# > 0)); then
    scripts=("$@")
else
    for tour in "$ROOT"/tools/gallery/tour-*.script; do scripts+=("$(basename "$tour" .script)"); done
    scripts+=("${played[@]}")
fi

configure_and_build "$preset" vellmor >/dev/null
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1
program="$ROOT/build/$preset/vellmor"
out="$ROOT/build/$preset/screens"

# shoot SIZE NAME: plays the named script at that size with the options of its header.
shoot() {
    local size="$1" name="$2" file
    file="$ROOT/tools/gallery/$name.script"
    [[ -f "$file" ]] || file="$ROOT/tests/play/$name.script"
    local dir="$out/$size/$name" options=() line more
    while IFS= read -r line; do
        if [[ "$line" =~ ^#\ options:\ (.*)$ ]]; then
            read -r -a more <<<"${BASH_REMATCH[1]}"
            options+=("${more[@]}")
        fi
    done <"$file"
    rm -rf "$dir"
    mkdir -p "$dir/profile"
    if (cd "$dir" && "$program" --headless --size "$size" --data "$ROOT/assets" --profile profile --script "$file" \
        "${options[@]}" >log 2>&1); then
        echo "$size $name: $(find "$dir" -maxdepth 1 -name '*.png' | wc -l) pictures"
    else
        echo "$size $name: FAILED (see $dir/log)"
    fi
}

running=0
for size in "${sizes[@]}"; do
    for name in "${scripts[@]}"; do
        shoot "$size" "$name" &
        running=$((running + 1))
        if ((running >= jobs)); then
            wait -n || true
            running=$((running - 1))
        fi
    done
done
wait
echo "screens: build/$preset/screens/"
