#!/usr/bin/env bash
# Two headless runs of 330 s, of which the ad breaks pause about 20 s. A fresh store holding only
# the stats record (a large hunger, so the idle survivor does not starve) ends on day 3 with fuel
# or a level the bots gave the fire, and reports days 1 to 3. A store at level 3 with 400 fuel
# burns it down at one unit per 4 s, and the bots feed it on top.
set -u
game="$1"; dir="$2"
stats='{"atk":0.0,"hp":100000.0,"speed":8.0,"hunger":100000.0}'
seed_store() {  # dir, then key type value triples
  local d="$1"; shift
  rm -rf "$d"; mkdir -p "$d"
  sqlite3 "$d/prefs.db" "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
  sqlite3 "$d/prefs.db" "INSERT INTO prefs VALUES ('st', 'text', '$stats');"
  while [ $# -ge 3 ]; do
    sqlite3 "$d/prefs.db" "INSERT INTO prefs VALUES ('$1', '$2', $3);"; shift 3
  done
}
value() { sqlite3 "$1/prefs.db" "select value from prefs where key='$2'"; }
type_of() { sqlite3 "$1/prefs.db" "select type from prefs where key='$2'"; }
run() {
  out=$("$game" --headless --seconds 330 --seed 5 --auto-close --data-dir "$1" 2>&1); code=$?
  [ $code -eq 0 ] || { echo "the run in $1 failed ($code): $out" | tail -20; exit 1; }
}

fresh="$dir/fresh"
seed_store "$fresh"
run "$fresh"
for key in player_day campfire_level campfire_exp; do
  [ "$(type_of "$fresh" $key)" = "int" ] || { echo "$key is not saved as an int"; exit 1; }
done
[ "$(value "$fresh" player_day)" = "3" ] || { echo "player_day is $(value "$fresh" player_day), not 3"; exit 1; }
level=$(value "$fresh" campfire_level); fuel=$(value "$fresh" campfire_exp)
[ "$level" -gt 0 ] || [ "$fuel" -gt 0 ] || { echo "the bots fed nothing: campfire_level $level, campfire_exp $fuel"; exit 1; }
log="$fresh/analytics.jsonl"
[ -f "$log" ] || { echo "no analytics written"; exit 1; }
for d in 1 2 3; do
  grep '"day_reach"' "$log" | grep -q "\"$d\"" || { echo "no day_reach for day $d"; exit 1; }
done

burning="$dir/burning"
seed_store "$burning" campfire_level int 3 campfire_exp int 400 allow_saving_campfire_level int 1
run "$burning"
exp=$(value "$burning" campfire_exp)
[ "$exp" -ge 320 ] || { echo "campfire_exp is $exp, below 320"; exit 1; }
echo "ok"
