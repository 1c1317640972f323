#pragma once
// The night and day events of the creatures in the game scene: the cultist pack's fire, the lost
// children with their board, and the saucer groups, from data/map/ForestMap.json.
#include "content/scenes/CreatureMapData.h"

namespace Tarnwick {
class GameController;
}

namespace content {

void BuildCreatureEvents(Tarnwick::GameController& hub, const CreatureMapData& data);

}  // namespace content
