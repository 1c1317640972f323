#!/usr/bin/env bash
# With a window, broken game data shows a message box; a stop signal while it is up ends the run
# with status 3 and leaves no box behind.
set -u
game="$1"; src="$2"; dir="$3"
rm -rf "$dir"; mkdir -p "$dir/save"
cp -r "$src" "$dir/content"
export GAME_CONTENT_DIR="$dir/content"
printf '{"rawFuels": [' > "$dir/content/data/tables/RawFuelData.json"
"$game" --mute --data-dir "$dir/save" >"$dir/out.log" 2>&1 & pid=$!
sleep 4
kill -0 $pid 2>/dev/null || { echo "the game ended before the signal: $(cat "$dir/out.log")"; exit 1; }
kill -TERM $pid
for i in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then kill -KILL $pid; echo "the stop signal did not end the run"; exit 1; fi
wait $pid; code=$?
[ $code -eq 3 ] || { echo "status $code, not 3: $(cat "$dir/out.log")"; exit 1; }
sleep 0.5; left=$(pgrep -f -- "$game --mute --data-dir $dir/save" || true)
[ -z "$left" ] || { echo "a process of the game is left: $left"; exit 1; }
echo "ok"
