#include "game/core/Others/PosSpawnManager.h"

#include <algorithm>

#include "engine/core/Random.h"

engine::Transform* PosSpawnManager::GetSpawnPoint() {
    if (spawnPointsUsed.size() >= spawnPoints.size()) return nullptr;
    std::vector<engine::Transform*> free;
    for (const auto& p : spawnPoints) {
        if (!p) continue;
        engine::Vector3 at = p->position();
        if (std::find(spawnPointsUsed.begin(), spawnPointsUsed.end(), at) == spawnPointsUsed.end()) free.push_back(p.get());
    }
    // Points sharing a position count as used together; none may be left even below the count.
    if (free.empty()) return nullptr;
    engine::Transform* chosen = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    spawnPointsUsed.push_back(chosen->position());
    return chosen;
}
