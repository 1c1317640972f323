#pragma once
// The player. Start-up part only: its set-up, the body model and the left hand.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/Configs/PlayerType.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/player/Elements/PlayerElements.h"

namespace Tarnwick {
class PlayerSkin;

class pThirdPersonController : public engine::Component {
public:
    engine::Ref<engine::Transform> _lookAtPoint;
    std::vector<engine::Ref<PlayerSkin>> _playerSkin;
    engine::Ref<PlayerElements> playerElements;
    GlobalItemID currItemLH = GlobalItemID::None;
    GlobalItemID currItemRH = GlobalItemID::None;
    // Set while the player stands in a lit campfire or torch zone.
    bool allowRechargingFlashlight = false;
    bool allowPetRelocation = false;
    // The flashlight in hand, or none.
    engine::Ref<engine::Component> _flashlight;

    // Left-hand item, stats, buff icons, HP text and key count.
    virtual void SetInfo() { ++setInfoCalls; }
    virtual void SetPlayerType(PlayerType type) { playerType = type; }
    virtual void CustomItemOnLeftHand(ItemType type, GlobalItemID id) { leftHandShown = id; }

    int setInfoCalls = 0;
    PlayerType playerType{};
    GlobalItemID leftHandShown = GlobalItemID::None;
};
}  // namespace Tarnwick
