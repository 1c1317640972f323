#pragma once
// The crafted constructions' templates, the placement ghosts on the survivor, the bag's slot
// templates and the map's buildings that show up on their day.
class ObjectPool;
namespace Tarnwick {
class GameController;
}

namespace content {

// Registers the construction templates (`contruction`, in ContructionID order) and the three bag
// slot templates into the pool.
void AuthorConstructionTemplates(ObjectPool& pool);
// Ghosts on a tablet ahead of the survivor, and the buildings of data/map/ForestMap.json.
void BuildConstructions(Tarnwick::GameController& hub);

}  // namespace content
