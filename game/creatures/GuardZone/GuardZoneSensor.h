#pragma once
// The large trigger around a guard zone: the player's first entry spawns the zone's group, the
// exit switches it off.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SphereCollider;
}
class GuardZone;

class GuardZoneSensor : public engine::Component {
public:
    engine::Ref<engine::SphereCollider> sphereCollider;
    engine::Ref<GuardZone> guardZone;
    bool PlayerChecked = false;

    // The sensor reaches 50 m past the zone's sphere, and never less than 50 m.
    static float RadiusFor(float patrolRadius) { return patrolRadius + 50 < 50 ? 50 : patrolRadius + 50; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
