#pragma once
// One body model of the player or of a bot: which outfit it shows.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ScriptData/CharacterType.h"

namespace Tarnwick {
class pThirdPersonController;

class PlayerSkin : public engine::Component {
public:
    bool isPlayer = true;
    CharacterType characterType = CharacterType::Default_Boy;
    // The controller this model belongs to; re-initialised when the outfit changes.
    engine::Ref<pThirdPersonController> owner;

    virtual void SetCharacterType();
    virtual void SetActiveObject() { ++activeObjectCalls; }
    virtual void SetCharacterMaterial() { ++materialCalls; }

    int activeObjectCalls = 0;
    int materialCalls = 0;
};
}  // namespace Tarnwick

#include "game/player/CharacterController/pThirdPersonController.h"

inline void Tarnwick::PlayerSkin::SetCharacterType() {
    if (owner) owner->SetInfo();
}
