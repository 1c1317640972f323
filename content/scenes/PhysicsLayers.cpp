#include "content/scenes/PhysicsLayers.h"

#include <algorithm>

#include "content/scenes/CreatureTemplates.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/player/CharacterController/pThirdPersonController.h"

namespace content {

void MeetOnly(int layer, std::initializer_list<int> others) {
    for (int other = 0; other < 32; ++other) {
        const bool ignore = std::find(others.begin(), others.end(), other) == others.end();
        if (engine::Physics::GetIgnoreLayerCollision(layer, other) != ignore)
            engine::Physics::IgnoreLayerCollision(layer, other, ignore);
    }
}

void SetUpContentLayers() {
    engine::LayerMask::SetLayerName(kConstructionEffectLayer, "ConstructionEffect");
    MeetOnly(kConstructionEffectLayer, {Tarnwick::pThirdPersonController::kPlayerLayer, kCreatureLayer});
}

}  // namespace content
