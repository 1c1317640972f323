#!/usr/bin/env bash
# The map editor on a copy of the content: a dry run and an identity mapping change nothing, a real
# replacement writes a map the game starts on with no error line, and bad input writes nothing.
set -u
tool="$1"; game="$2"; src="$3"; dir="$4"
rm -rf "$dir"; mkdir -p "$dir/save"
cp -r "$src" "$dir/content"
map="$dir/content/data/map/ForestMap.json"
"$tool" format "$map" || { echo "the map could not be put in the tool's layout"; exit 1; }
"$tool" format --check "$map" || { echo "formatting twice changed the map"; exit 1; }
cp "$map" "$dir/before.json"

"$tool" replace-trees --dry-run --map Small_Tree_1=Small_Tree_2 "$map" > "$dir/dry.out" || { echo "dry run failed"; exit 1; }
cmp -s "$map" "$dir/before.json" || { echo "a dry run changed the map"; exit 1; }
"$tool" replace-trees --map Small_Tree_1=Small_Tree_1 "$map" > /dev/null || { echo "identity mapping failed"; exit 1; }
cmp -s "$map" "$dir/before.json" || { echo "an identity mapping changed the map"; exit 1; }

for bad in "place-item --weapon Axe_1 --food Apple --at 1,2" "place-item --fuel OilBarrel --at 1,2" \
           "place-item --weapon Axe_1 --at 3" "replace-trees --map Small_Tree_1=Oak"; do
  # shellcheck disable=SC2086
  "$tool" $bad "$map" 2> "$dir/bad.err"; code=$?
  [ $code -eq 2 ] || { echo "'$bad' exited $code, not 2"; exit 1; }
  cmp -s "$map" "$dir/before.json" || { echo "'$bad' changed the map"; exit 1; }
done
printf '{"broken": ' > "$dir/broken.json"
"$tool" format "$dir/broken.json" 2> "$dir/bad.err"; code=$?
[ $code -eq 2 ] && grep -q "broken.json" "$dir/bad.err" || { echo "a broken map was not refused by name"; exit 1; }

"$tool" replace-trees --map Small_Tree_1=Big_Tree_2 Small_Tree_3=Small_Tree_2 --batch 100 "$map" > "$dir/real.out" \
  || { echo "the replacement failed: $(cat "$dir/real.out")"; exit 1; }
grep -q "batch 3: spawned" "$dir/real.out" || { echo "no batch progress: $(cat "$dir/real.out")"; exit 1; }
! grep -q '"Small_Tree_1"' "$map" || { echo "Small_Tree_1 is still on the map"; exit 1; }
"$tool" place-item --weapon Axe_2 --at 4,-3 "$map" > /dev/null || { echo "place-item failed"; exit 1; }
grep -q '{"id": "Axe_2", "x": 4.0, "z": -3.0}' "$map" || { echo "the item is not in the map"; exit 1; }
"$tool" format --check "$map" || { echo "the edited map is not in the tool's layout"; exit 1; }

export GAME_CONTENT_DIR="$dir/content"
# The opening advertisement holds the loading scene for its seconds.
out=$("$game" --headless --log --seconds 14 --seed 3 --data-dir "$dir/save" 2>&1); code=$?
[ $code -eq 0 ] || { echo "the game on the edited map failed ($code): $out"; exit 1; }
echo "$out" | grep -q "ending in scene Game" || { echo "the game scene was not reached: $out"; exit 1; }
if echo "$out" | grep -q "^error"; then echo "error lines on the edited map: $out"; exit 1; fi
echo "ok"
