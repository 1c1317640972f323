#!/usr/bin/env bash
# A cultist night from day 4: 200 s headless with a hardy survivor, a level-1 fire of 100 fuel and
# a saved child list holding the Squid and a piece naming none. The run reaches day 5, keeps the
# fire's level and writes the children back untouched. Then 30 s of day 19, with a saucer group
# present from the start, runs without any error output.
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
flags=(--headless --auto-close)

night="$dir/night"
seed_store "$night" player_day int 4 campfire_level int 1 campfire_exp int 100 \
  allow_saving_campfire_level int 1 R_Kid text "'3,x'"
out=$("$game" "${flags[@]}" --seconds 200 --seed 4 --data-dir "$night" 2>&1); code=$?
[ $code -eq 0 ] || { echo "the night run failed ($code): $out" | tail -20; exit 1; }
[ "$(value "$night" player_day)" = "5" ] || { echo "player_day is $(value "$night" player_day), not 5"; exit 1; }
level=$(value "$night" campfire_level)
[ "$level" -ge 1 ] || { echo "campfire_level is $level, below 1"; exit 1; }
[ "$(value "$night" R_Kid)" = "3,x" ] || { echo "R_Kid is '$(value "$night" R_Kid)', not '3,x'"; exit 1; }
log="$night/analytics.jsonl"
[ -f "$log" ] || { echo "no analytics written"; exit 1; }
grep '"day_reach"' "$log" | grep -q '"5"' || { echo "no day_reach for day 5"; exit 1; }

saucer="$dir/saucer"
seed_store "$saucer" player_day int 19
out=$("$game" "${flags[@]}" --seconds 30 --seed 4 --data-dir "$saucer" 2>&1); code=$?
[ $code -eq 0 ] || { echo "the day-19 run failed ($code): $out" | tail -20; exit 1; }
if echo "$out" | grep -qi "error"; then echo "the day-19 run reported: $out" | tail -20; exit 1; fi
echo "ok"
