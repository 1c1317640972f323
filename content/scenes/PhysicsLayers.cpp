/*
 * Sets rows of the physics layer matrix: MeetOnly turns a list of allowed layers into an ignore
 * flag for each of the 32 layers, and SetUpSensorLayers applies it to the two trigger layers.
 */
#include "content/scenes/PhysicsLayers.h"

#include <algorithm>

#include "content/scenes/CreatureTemplates.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/player/CharacterController/pThirdPersonController.h"

namespace content {

void MeetOnly(int layer, std::initializer_list<int> others) {
    for (int other = 0; other < 32; ++other) {
        // MeetOnly(5, {0, 3}) gives false at 0 and 3 and true at the other 30, 5 itself included.
        const bool ignore = std::find(others.begin(), others.end(), other) == others.end();
        if (engine::Physics::GetIgnoreLayerCollision(layer, other) != ignore)
            engine::Physics::IgnoreLayerCollision(layer, other, ignore);
    }
}

void SetUpSensorLayers() {
    constexpr int survivor = Tarnwick::pThirdPersonController::kPlayerLayer;
    engine::LayerMask::SetLayerName(kZoneSensorLayer, "ZoneSensor");
    engine::LayerMask::SetLayerName(kConstructionEffectLayer, "ConstructionEffect");
    MeetOnly(kZoneSensorLayer, {survivor});
    MeetOnly(kConstructionEffectLayer, {survivor, kCreatureLayer});
}

}  // namespace content
