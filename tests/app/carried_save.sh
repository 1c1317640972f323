#!/usr/bin/env bash
# What the survivor carries is saved where it should be: a new game writes only the quick bar
# (at quit), and corrupt inventory, quick-bar, stats and level records start a run on defaults.
set -u
game="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
db="$dir/prefs.db"
run() {
  out=$("$game" --headless --log --seconds 14 --seed 3 --data-dir "$dir" 2>&1); code=$?
  [ $code -eq 0 ] || { echo "the run failed ($code): $out"; exit 1; }
  echo "$out" | grep -q "ending in scene Game" || { echo "the game scene was not reached: $out"; exit 1; }
}
bar() { sqlite3 "$db" "select value from prefs where key='Q_b'" | tr -d ' \n\t'; }

run
[ "$(bar)" = '{"slotIDs":[0,43,43,43,43,43,43]}' ] || { echo "a new game's quick bar reads $(bar)"; exit 1; }
for key in P_I st Lv; do
  n=$(sqlite3 "$db" "select count(*) from prefs where key='$key'")
  [ "$n" = "0" ] || { echo "a new game that changed nothing wrote $key"; exit 1; }
done

type=$(sqlite3 "$db" "select type from prefs where key='Q_b'")
for key in P_I Q_b st Lv; do
  sqlite3 "$db" "insert or replace into prefs(key,type,value) values('$key','$type','{not json')"
done
run
[ "$(bar)" = '{"slotIDs":[43,43,43,43,43,43,43]}' ] || { echo "after a corrupt record the quick bar reads $(bar)"; exit 1; }
echo "ok"
