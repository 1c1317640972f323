#pragma once
// The pets and vehicles of the pool, and the map's reward stands with their three managers.
#include "content/scenes/MapData.h"
#include "game/core/Configs/ObjectPool.h"
#include "game/core/Controllers/GameController.h"

namespace content {

// One template per pet and vehicle kind, [0] (none) empty; registered once.
void AuthorRideTemplates(ObjectPool& pool);
// The stands of the map, listed in the hub's pet, vehicle and outfit managers.
void BuildStands(Tarnwick::GameController& hub, const MapData& map);

}  // namespace content
