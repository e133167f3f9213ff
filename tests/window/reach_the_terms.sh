#!/usr/bin/env bash
# Starts the real game in a window on a virtual display, accepts the terms as a new player would, and asks it to quit.
# Usage: reach_the_terms.sh VEXEL
set -euo pipefail

if [ -z "${REACH_THE_TERMS_DISPLAY:-}" ]; then
    export REACH_THE_TERMS_DISPLAY=1
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' "$0" "$@"
fi

vexel=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Where the name field and the Accept button of the terms lie in a window of 1280x720.
readonly name_field=(940 320) accept=(940 562)

"$vexel" --data-dir "$data" --size 1280x720 &
game=$!
window=$(xdotool search --sync --onlyvisible --pid "$game" --name . | head -n 1)

signed_in=false
for _ in $(seq 60); do
    sleep 1
    xdotool mousemove --window "$window" "${name_field[@]}" click 1 type "Racer"
    xdotool mousemove --window "$window" "${accept[@]}" click 1
    if grep -q UserId "$data/settings.json" 2>/dev/null; then
        signed_in=true
        break
    fi
done

kill -TERM "$game"
status=0
wait "$game" || status=$?
$signed_in || { echo "The terms never took a name, or the sign-in that follows never came." >&2; exit 1; }
[ "$status" -eq 0 ] || { echo "The game quit with status $status." >&2; exit 1; }
