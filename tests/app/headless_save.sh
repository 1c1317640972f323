#!/usr/bin/env bash
# From an empty data folder, a headless run passes the loading scene into the game scene, quits,
# and leaves the saved profile in the store. 21 s: past the loading limit, so that a machine without
# network (where the loading scene waits its full 15 s) passes too.
set -u
game="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
out=$("$game" --headless --log --seconds 21 --seed 3 --data-dir "$dir" 2>&1); code=$?
[ $code -eq 0 ] || { echo "the run failed ($code): $out"; exit 1; }
echo "$out" | grep -q "ending in scene Game" || { echo "the game scene was not reached: $out"; exit 1; }
db="$dir/prefs.db"
[ -f "$db" ] || { echo "no save store written"; exit 1; }
for key in Level Cup player_day skin_equip campfire_level; do
  n=$(sqlite3 "$db" "select count(*) from prefs where key='$key'")
  [ "$n" = "1" ] || { echo "the profile key $key was not saved"; exit 1; }
done
day=$(sqlite3 "$db" "select value from prefs where key='player_day'")
[ "$day" = "1" ] || { echo "a new profile starts on day 1, saved $day"; exit 1; }
echo "ok"
