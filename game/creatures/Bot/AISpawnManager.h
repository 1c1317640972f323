#pragma once
// Keeps a small, slowly changing population of bots around the campfire: three to five at scene
// start, then every `interval` seconds one leaves or one more arrives.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
}
class PlayerAI;

class AISpawnManager : public engine::Component {
public:
    static constexpr float kRemoveChance = 0.3f;
    static constexpr float kMeshReach = 5;

    engine::Ref<engine::Transform> campfire;
    float maxRadius = 5;
    float minRadius = 5;
    int maxAI = 5;
    float interval = 180;
    // Every bot ever placed; never pruned. The night boss draws its bot from here.
    std::vector<engine::Ref<PlayerAI>> activeAIs;

    void Start() override;

    // One bot from the pool, `minRadius`..`maxRadius` from the fire, set up for a new life.
    PlayerAI* SpawnAI();
    // One listed bot that is active, not hunted and not the boss's target goes back to the pool.
    void RemoveAI();
    // `maxAI` listed bots are active and alive.
    bool IsFull() const;
    // One population roll (`draw` in [0, 1]).
    void Roll(float draw);
    int AliveCount() const;

private:
    engine::Routine Populate();
    std::vector<PlayerAI*> scratch_;
};
