#pragma once
// The crafted constructions' templates, the placement ghosts on the survivor, the bag's slot
// templates and the map's buildings that show up on their day.
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class DoorScript;
class ObjectPool;
namespace engine {
class Transform;
}
namespace Tarnwick {
class GameController;
}

namespace content {

// Registers the construction templates (`contruction`, in ContructionID order) and the three bag
// slot templates into the pool.
void AuthorConstructionTemplates(ObjectPool& pool);
// Ghosts on a tablet ahead of the survivor, and the buildings of data/map/ForestMap.json.
void BuildConstructions(Tarnwick::GameController& hub);
// Four walls of `thickness` around the local floor size.x by size.z, size.y high. With
// `doorNeedsKey` set, the front (-z) wall has a hinged door of `doorWidth` in its middle, a locked
// one when true; the door is returned. `carve` cuts walls and the shut leaf out of the walkers' mesh.
DoorScript* BuildWalls(engine::Transform* parent, const engine::Vector3& size, float thickness,
                       std::optional<bool> doorNeedsKey, float doorWidth, const engine::Color& color, bool carve);

}  // namespace content
