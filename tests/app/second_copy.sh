#!/usr/bin/env bash
# A second copy on the same data folder must be refused while the first runs.
set -u
game="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
"$game" --headless --realtime --seconds 20 --data-dir "$dir" &
first=$!
for _ in $(seq 100); do [ -e "$dir/game.lock" ] && break; sleep 0.1; done
sleep 0.5
out=$("$game" --headless --frames 1 --data-dir "$dir" 2>&1); code=$?
kill -TERM $first; wait $first; firstCode=$?
if [ $code -eq 0 ]; then echo "second copy was not refused"; exit 1; fi
echo "$out" | grep -q "already running" || { echo "unexpected message: $out"; exit 1; }
[ $firstCode -eq 0 ] || { echo "first copy did not quit cleanly on SIGTERM ($firstCode)"; exit 1; }
[ -f "$dir/prefs.db" ] || { echo "no save store written"; exit 1; }
echo "ok"
