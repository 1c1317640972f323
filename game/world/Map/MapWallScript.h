#pragma once
// The walls that close parts of the map until the campfire reaches their level: key k (1 to 6)
// lists the renderers of the walls that fade away at level k.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

class MapWallScript : public engine::Component {
public:
    std::map<int, std::vector<engine::Ref<engine::MeshRenderer>>> wallsToDisappear;

    // disableMultipleWalls: every level 1..campfireLevel in rising order; otherwise that level only.
    void DisableWalls(int campfireLevel, bool disableMultipleWalls);
    void EnableWalls(int campfireLevel);
};
