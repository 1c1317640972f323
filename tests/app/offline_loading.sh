#!/usr/bin/env bash
# Offline, the loading scene waits out its 15 s limit (configuration and advertisement both),
# then loads the game scene anyway.
set -u
game="$1"; dir="$2"
run() {
  rm -rf "$dir"; mkdir -p "$dir"
  out=$("$game" --headless --offline --log --seconds "$1" --seed 5 --data-dir "$dir" 2>&1); code=$?
  [ $code -eq 0 ] || { echo "the offline run of $1 s failed ($code): $out"; exit 1; }
}
run 8
echo "$out" | grep -q "ending in scene Loading" || { echo "offline, the loading scene ended before 8 s: $out"; exit 1; }
run 21
echo "$out" | grep -q "ending in scene Game" || { echo "offline, the game scene was not reached after the limit: $out"; exit 1; }
echo "ok"
