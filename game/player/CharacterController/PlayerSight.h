#pragma once
// The player's pick-up range: a sphere trigger on a child of the player (kinematic body, untagged,
// layer 6). It keeps the items in reach, opens doors it touches and offers the rescue of a lost
// child that is not yet rescued.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/core/Item/Item.h"

namespace Tarnwick {
class pThirdPersonController;
}

class PlayerSight : public engine::Component {
public:
    // Duplicates allowed: an item entering twice is listed twice; leaving removes the first.
    std::vector<engine::Ref<Item>> _itemsInRange;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    Tarnwick::pThirdPersonController* Controller() const;
    static void ShowRescueButton(bool shown);
};
