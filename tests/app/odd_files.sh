#!/usr/bin/env bash
# A pipe where the remote configuration or the analytics file should be must not hang the game:
# the run ends normally in the game scene.
set -u
game="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
mkfifo "$dir/remote_config.json" "$dir/analytics.jsonl"
out=$(timeout 300 "$game" --headless --log --seconds 21 --seed 9 --data-dir "$dir" 2>&1); code=$?
[ $code -eq 0 ] || { echo "the run with pipes failed or hung ($code): $out"; exit 1; }
echo "$out" | grep -q "ending in scene Game" || { echo "the game scene was not reached: $out"; exit 1; }
echo "$out" | grep -q "remote_config.json is not a regular file" || { echo "the pipe as remote configuration was not reported: $out"; exit 1; }
echo "$out" | grep -q "analytics.jsonl (not a regular file)" || { echo "the pipe as analytics file was not reported: $out"; exit 1; }
echo "ok"
