#!/usr/bin/env bash
# Plays one network case with two programs joined by the loopback test back end: run-match.sh PEER CASE.
#
#   match              a whole match without rollback: selection, fight, after-battle agreement; both sides end
#                      in character selection and wrote the same fight state when the match ended
#   match-rollback     the same with rollback on
#   desync-disconnect  the host's fight is pushed out of step; the checksums disagree and both sides end on the
#                      connection-lost screen
#   desync-playback    the same with the playback tool as the answer: both sides stop in the replay overlay,
#                      paused on the recording, and step through it
#   desync-disabled    the same without checksums: the match goes on to its end and the after-battle agreement
#   vanished-peer      the other side stops mid-fight without a word; the host ends on the connection-lost screen
#
# Messages are delayed by 0 to 200 ms each (so they also overtake one another) and one in ten is lost. Everything
# each side wrote goes to build/.../net/CASE/{host,join}/; VELLMOR_NET_EXTRA adds options to both programs
# (--verbose, say).
set -euo pipefail

peer="$(realpath "$1")"
case="$2"
here="$(dirname "$(realpath "$0")")"
out="$(dirname "$peer")/net/$case"
rm -rf "$out"
mkdir -p "$out/host/profile" "$out/join/profile"

export VELLMOR_PEER_PORT=0 VELLMOR_PEER_PORT_FILE="$out/port" VELLMOR_PEER_DELAY=0-200 VELLMOR_PEER_LOSS=0.1
sync=Disconnect
case "$case" in
    desync-playback) sync=PlaybackTool ;;
    desync-disabled) sync=Disabled ;;
esac
# The checksum lists keep four seconds, so that the two sides' checksums of one frame meet; the computer plays
# the host's fighter, so that blows land and the match ends.
options=(--headless ${VELLMOR_NET_EXTRA:-}
         --set 'config.json:networkOptions.networkService="Photon"'
         --set "config.json:networkOptions.synchronizationAction=\"$sync\""
         --set config.json:networkOptions.recordingBuffer=240
         --set config.json:networkOptions.postRollbackRecording=true
         --set config.json:networkOptions.player1AI=true
         --set config.json:roundOptions.totalRounds=1
         --set config.json:roundOptions._timer=10
         --set 'scenes/parts/Wallet.json:components[0].gameMode="Test"')
host_env=()
header=()
case "$case" in
    match)
        host_end=host-agree.script join_end=join-agree.script ;;
    match-rollback)
        host_end=host-agree.script join_end=join-agree.script
        options+=(--set config.json:networkOptions.allowRollBacks=true) ;;
    desync-disconnect)
        host_end=lost.script join_end=lost.script
        host_env=(VELLMOR_PEER_DESYNC=180)
        header+=('allow "Synchronization Lost"') ;;
    desync-playback)
        host_end=playback.script join_end=playback.script
        host_env=(VELLMOR_PEER_DESYNC=180)
        header+=('allow "Synchronization Lost"') ;;
    desync-disabled)
        host_end=host-agree.script join_end=join-agree.script
        host_env=(VELLMOR_PEER_DESYNC=180) ;;
    vanished-peer)
        host_end=lost.script join_end=vanish.script ;;
    *)
        echo "run-match.sh: unknown case '$case'" >&2
        exit 2 ;;
esac

# header, start, end
compose() {
    { printf '%s\n' "${header[@]}"; cat "$here/$1" "$here/$2"; } >"$3"
}
compose host-start.script "$host_end" "$out/host/host.script"
compose join-start.script "$join_end" "$out/join/join.script"

(cd "$out/host" && env "${host_env[@]}" VELLMOR_PEER_SEED=11 VELLMOR_PEER_STATE="$out/host/state.txt" \
    "$peer" --profile "$out/host/profile" --script host.script "${options[@]}" >log.txt 2>&1) &
host=$!
(cd "$out/join" && VELLMOR_PEER_SEED=23 VELLMOR_PEER_STATE="$out/join/state.txt" \
    "$peer" --profile "$out/join/profile" --script join.script "${options[@]}" >log.txt 2>&1) &
join=$!

status=0
wait "$host" || { echo "the host failed:"; tail -n 20 "$out/host/log.txt"; status=1; }
wait "$join" || { echo "the other side failed:"; tail -n 20 "$out/join/log.txt"; status=1; }
((status == 0)) || exit 1

if [[ "$case" == match* ]]; then
    for side in host join; do
        [[ -s "$out/$side/state.txt" ]] || { echo "the $side wrote no fight state"; exit 1; }
    done
    if ! cmp -s "$out/host/state.txt" "$out/join/state.txt"; then
        echo "the two sides ended the match in different states:"
        diff "$out/host/state.txt" "$out/join/state.txt" | head -n 20
        exit 1
    fi
    echo "both sides ended the match at $(head -n 1 "$out/host/state.txt") in the same state"
fi
