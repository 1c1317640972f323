#pragma once
// Hands out its spawn points at random, each position once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class PosSpawnManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    std::vector<engine::Vector3> spawnPointsUsed;

    // None once every position was handed out.
    engine::Transform* GetSpawnPoint();
};
