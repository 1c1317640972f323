#!/usr/bin/env bash
# Broken game data refuses the start with a non-zero status and the message; the optional
# tables may be missing and the game still reaches the game scene.
set -u
game="$1"; src="$2"; dir="$3"
rm -rf "$dir"; mkdir -p "$dir/save"
cp -r "$src" "$dir/content"
export GAME_CONTENT_DIR="$dir/content"

printf '{"rawFuels": [' > "$dir/content/data/tables/RawFuelData.json.broken"
cp "$dir/content/data/tables/RawFuelData.json" "$dir/RawFuelData.json"
mv "$dir/content/data/tables/RawFuelData.json.broken" "$dir/content/data/tables/RawFuelData.json"
out=$("$game" --headless --seconds 3 --data-dir "$dir/save" 2>&1); code=$?
[ $code -ne 0 ] || { echo "a broken data file exited with status 0: $out"; exit 1; }
echo "$out" | grep -q "tables/RawFuelData.json" || { echo "the message does not name the file: $out"; exit 1; }
mv "$dir/RawFuelData.json" "$dir/content/data/tables/RawFuelData.json"

# A broken map (one bad guard zone, or a bad placement) stops the start too, naming the place.
map="$dir/content/data/map/ForestMap.json"
cp "$map" "$dir/ForestMap.json"
sed -i '0,/"patrolRadius": [0-9]*/s//"patrolRadius": 5/' "$map"
out=$("$game" --headless --seconds 3 --data-dir "$dir/save" 2>&1); code=$?
[ $code -eq 3 ] || { echo "a broken guard zone exited with status $code: $out"; exit 1; }
echo "$out" | grep -q "map/ForestMap.json: guardZones\[0\].patrolRadius" || { echo "the message does not name the zone: $out"; exit 1; }
cp "$dir/ForestMap.json" "$map"
sed -i '0,/"campfire": *{[^}]*}/s//"campfire": {"x": 0}/' "$map"
out=$("$game" --headless --seconds 3 --data-dir "$dir/save" 2>&1); code=$?
[ $code -eq 3 ] || { echo "a broken placement exited with status $code: $out"; exit 1; }
echo "$out" | grep -q "map/ForestMap.json: campfire" || { echo "the message does not name the placement: $out"; exit 1; }
mv "$dir/ForestMap.json" "$map"

rm -f "$dir/content/data/tables/RawNameAiCollectionData.json" "$dir/content/data/tables/RawAIPetData.json" \
      "$dir/content/data/tables/RawAIVehicleData.json" "$dir/content/data/tables/RawTradingNoelData.json"
rm -rf "$dir/save"; mkdir -p "$dir/save"
out=$("$game" --headless --log --seconds 21 --seed 4 --data-dir "$dir/save" 2>&1); code=$?
[ $code -eq 0 ] || { echo "the run without the optional tables failed ($code): $out"; exit 1; }
echo "$out" | grep -q "ending in scene Game" || { echo "without the optional tables the game scene was not reached: $out"; exit 1; }
echo "ok"
