#!/usr/bin/env bash
# Remakes the README's pictures in docs/gallery/: the main menu, the fighter selection and a fight on each stage,
# shot headless at 1280x720 by the release build (tools/gallery/*.script).
#
#   tools/gallery.sh
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

install_missing_packages
build_log="$(mktemp)"
configure_and_build release vellmor >"$build_log" 2>&1 || { tail -n 30 "$build_log" >&2; rm -f "$build_log"; exit 1; }
rm -f "$build_log"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1
program="$ROOT/build/release/vellmor"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
out="$ROOT/docs/gallery"
mkdir -p "$out"

# run NAME SCRIPT [OPTIONS...]: plays the script in a fresh profile below the scratch folder
run() {
    local name="$1" script="$2"
    shift 2
    mkdir -p "$work/$name"
    (cd "$work/$name" && "$program" --headless --size 1280x720 --data "$ROOT/assets" --profile profile \
        --script "$ROOT/tools/gallery/$script" "$@" >log 2>&1) || { cat "$work/$name/log" >&2; exit 1; }
}

# fight NAME STAGE-INDEX FIGHTER FIGHTER: a versus fight of two rule-based opponents, no menus
fight() {
    run "$1" fight.script \
        --set 'config.json:deploymentOptions.deploymentType="VersusMode"' \
        --set 'config.json:deploymentOptions.controllers=["FuzzyAI","FuzzyAI"]' \
        --set "config.json:deploymentOptions.selectedStageIndex=$2" \
        --set "config.json:deploymentOptions.activeCharacters=[\"fighters/$3/$3.json\",\"fighters/$4/$4.json\"]"
}

pids=()
run menus menu.script & pids+=($!)
fight salt-quay 0 tovin hollis & pids+=($!)
fight lantern-terraces 1 sefa nix & pids+=($!)
fight glasshouse 2 nix sefa & pids+=($!)
fight cinder-quarry 3 hollis nix & pids+=($!)
for pid in "${pids[@]}"; do wait "$pid"; done

# JPEG keeps the pictures small (ImageMagick, from the install list); b.png is the second of the four moments of a
# fight.
jpeg() { convert "$1" -strip -quality 88 "$2"; }
jpeg "$work/menus/menu.png" "$out/menu.jpg"
jpeg "$work/menus/selection.png" "$out/selection.jpg"
for stage in salt-quay lantern-terraces glasshouse cinder-quarry; do
    jpeg "$work/$stage/b.png" "$out/$stage.jpg"
done
echo "gallery: $(ls "$out" | wc -l) pictures in docs/gallery/"
