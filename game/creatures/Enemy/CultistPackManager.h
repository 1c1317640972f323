#pragma once
// Cultist packs that attack the campfire. Stand-in: records the packs asked for.
#include <vector>

#include "engine/core/Component.h"

class CultistPackManager : public engine::Component {
public:
    std::vector<int> spawnedPacks;
    virtual void SpawnCultistGroup(int packId) { spawnedPacks.push_back(packId); }
};
