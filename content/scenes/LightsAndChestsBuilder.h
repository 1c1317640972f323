#pragma once
// The flashlights' beams and batteries, the player's glow and blob shadow, and the map's chests.
#include "content/scenes/MapData.h"

namespace Tarnwick {
class GameController;
}

namespace content {

void BuildLightsAndChests(Tarnwick::GameController& hub, const MapData& map);

}  // namespace content
