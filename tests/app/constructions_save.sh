#!/usr/bin/env bash
# Corrupted records of the placed constructions still reach the game scene and quit cleanly; what
# could not be read is not written back.
set -u
game="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
db="$dir/prefs.db"
sqlite3 "$db" "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
sqlite3 "$db" "INSERT INTO prefs VALUES ('st', 'text', '{\"atk\":0.0,\"hp\":100000.0,\"speed\":8.0,\"hunger\":100000.0}');"
sqlite3 "$db" "INSERT INTO prefs VALUES ('PdM', 'text', '5,1,,x,4,7,7');"
sqlite3 "$db" "INSERT INTO prefs VALUES ('mQty', 'text', '5,x,7,-2,9');"
out=$("$game" --headless --seconds 20 --seed 3 --data-dir "$dir" 2>&1); code=$?
[ $code -eq 0 ] || { echo "the run failed ($code): $out" | tail -20; exit 1; }
[ -z "$(sqlite3 "$db" "select value from prefs where key='PdM'")" ] || { echo "PdM was kept"; exit 1; }
[ "$(sqlite3 "$db" "select value from prefs where key='mQty'")" = "7,0" ] || { echo "mQty is not 7,0"; exit 1; }
echo "ok"
