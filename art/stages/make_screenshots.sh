#!/usr/bin/env bash
# Renders the pictures of every stage from the game itself: two fighters at the start of a computer-against-computer
# fight, with no overlay. NAME_screenshot.png (640x360) is the stage's own picture; NAME_card.png (500x285) is
# the stage picker's card.
#   art/stages/make_screenshots.sh [build/release/vellmor]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
game="$(realpath "${1:-$root/build/release/vellmor}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/shot.script" <<'SCRIPT'
allow "No internet connection detected."
allow "Firebase not initialized. Cannot log event"
allow "Battle GUI not found! Make sure you have set the prefab correctly in the Global Editor"
wait 420
shot stage.png
SCRIPT
names=(salt_quay lantern_terraces glasshouse cinder_quarry)
for i in "${!names[@]}"; do
    name="${names[$i]}"
    mkdir -p "$work/$name"
    (cd "$work/$name" && SDL_VIDEODRIVER=offscreen "$game" --headless --profile "$work/$name/profile" --size 1280x720 \
        --data "$root/assets" \
        --set 'config.json:deploymentOptions.deploymentType="VersusMode"' \
        --set "config.json:deploymentOptions.selectedStageIndex=$i" \
        --set 'config.json:deploymentOptions.controllers=["RandomAI","RandomAI"]' \
        --set 'config.json:inputOptions.inputManagerType="NativeTouchControls"' \
        --set 'config.json:gameGUI.battleGUI=null' --script "$work/shot.script" >"$work/$name.log" 2>&1) ||
        { echo "$name:" >&2; tail -n 3 "$work/$name.log" >&2; exit 1; }
    convert "$work/$name/stage.png" -resize 640x360 -strip "$root/assets/stages/$name/${name}_screenshot.png"
    convert "$work/$name/stage.png" -resize 500x285^ -gravity center -extent 500x285 -strip \
        "$root/assets/stages/$name/${name}_card.png"
    echo "assets/stages/$name/${name}_screenshot.png ${name}_card.png"
done
