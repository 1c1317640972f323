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

    // Left-hand item, stats, buff icons, HP text and key count.
    virtual void SetInfo() { ++setInfoCalls; }
    virtual void SetPlayerType(PlayerType type) { playerType = type; }
    virtual void CustomItemOnLeftHand(ItemType type, GlobalItemID id) { leftHandShown = id; }

    int setInfoCalls = 0;
    PlayerType playerType{};
    GlobalItemID leftHandShown = GlobalItemID::None;

    // Speed buffs and lightning damage: recording stand-ins until the controller has them.
    bool speedBuffPure = false, speedBuffBooster = false;
    float damagePercentTaken = 0;
    virtual void ApplySpeedBuff_PureBuff(bool on) { speedBuffPure = on; }
    virtual void ApplySpeedBuff_Booster(bool on) { speedBuffBooster = on; }
    virtual void TakeDamageByPercent(float percentage) { damagePercentTaken += percentage; }
};
}  // namespace Tarnwick
