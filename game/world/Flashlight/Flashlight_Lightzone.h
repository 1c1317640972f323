#pragma once
// A flashlight's beam: at night it freezes every night boss that enters it and lets each hunt
// again when it leaves or the beam goes off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Light;
}
class Boss_;

class Flashlight_Lightzone : public engine::Component {
public:
    engine::Ref<engine::Light> lightSource;
    engine::Ref<engine::Collider> lightZoneCollider;
    // Every boss caught in the beam.
    std::vector<engine::Ref<Boss_>> _currentBoss;

    void ChangeLightZoneState(bool state);
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    static void Release(Boss_* boss);
    void Forget(Boss_* boss);
};
