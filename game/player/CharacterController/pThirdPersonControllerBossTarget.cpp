// The player as the night boss's target.
#include "engine/core/Debug.h"
#include "game/core/Controllers/GameController.h"
#include "game/player/CharacterController/pThirdPersonController.h"

namespace Tarnwick {

bool pThirdPersonController::InCampFire() {
    auto* hub = GameController::Instance();
    CampfireScript* fire = hub ? hub->Campfire() : nullptr;
    return fire && fire->playerChecker;
}

// Nothing asks the player whether it is hunted; a caller gets an error rather than a throw.
bool pThirdPersonController::IsTarget() {
    engine::Debug::LogError("[pThirdPersonController] IsTarget is not implemented for the player");
    return false;
}

}  // namespace Tarnwick
