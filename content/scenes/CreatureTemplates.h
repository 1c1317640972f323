#pragma once
// The creatures' templates and their part of the game scene.
#include <string>

#include "content/scenes/CreatureMapData.h"

class GuardZone;
class ObjectPool;
namespace engine {
class Transform;
}
namespace Tarnwick {
class GameController;
}

namespace content {

// Physics layers of the creatures (the design's layer 8) and of the guard zones' own spheres.
constexpr int kCreatureLayer = 8;
constexpr int kZoneLayer = 9;
// The creatures' sight and reach triggers: they only meet the survivor's layer.
constexpr int kCreatureSenseLayer = 10;

// Names the layers and registers the creature and bolt templates into the pool's lists:
// `enemy` in EnemyID order (8 and 15 are also TheWolf and Santa), and EBolts.
void AuthorCreatureTemplates(ObjectPool& pool);
// The navigation mesh (cached in the data folder), the guard zones, the boss safe zone on the
// campfire, the snow land and the campfire's hit receiver, from data/map/ForestMap.json.
void BuildCreatures(Tarnwick::GameController& hub);
// One guard zone with its sensor under `parent`, from its map entry.
GuardZone* BuildGuardZone(engine::Transform* parent, const std::string& name, const CreatureMapData::Zone& zone);

}  // namespace content
