#pragma once
// The trigger around the campfire: tells the player's light whether the player is near the fire
// and refreshes the head-up display's action buttons on the way in and out.
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace Tarnwick {
class CheckNearCampFire : public engine::Component {
public:
    static constexpr float kRadius = 4.0f;

    void OnTriggerEnter(engine::Collider* other) override { Set(other, true); }
    void OnTriggerExit(engine::Collider* other) override { Set(other, false); }

private:
    void Set(engine::Collider* other, bool near);
};
}  // namespace Tarnwick
