#pragma once
// The crafting bench with its five level models, and the Christmas spot (switched off).
namespace engine {
class Transform;
}
namespace Tarnwick {
class GameController;
}

namespace content {
struct MapData;

void BuildBench(Tarnwick::GameController& hub, engine::Transform* map, const MapData& data);
void BuildChristmasSpot(engine::Transform* map, const MapData& data);
}  // namespace content
