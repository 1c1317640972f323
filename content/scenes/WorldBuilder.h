#pragma once
// The map of the game scene: ground, camp with its campfire, crafting bench, walls, chunks with
// their trees and bushes, the loose items with their respawner, and the tree templates.
#include "content/scenes/MapData.h"

class ObjectPool;
namespace Tarnwick {
class GameController;
}

namespace content {

// One template per tree type in `pool.Trees`; registered once.
void AuthorTreeTemplates(ObjectPool& pool);
// Builds the map from `map` and wires it into the hub.
void BuildWorld(Tarnwick::GameController& hub, const MapData& map);

}  // namespace content
