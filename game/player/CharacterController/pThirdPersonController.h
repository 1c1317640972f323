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
#include "game/core/ScriptData/EnemyID.h"
#include "game/creatures/Boss/IBossTarget.h"

namespace Tarnwick {
class PlayerSkin;

class pThirdPersonController : public engine::Component, public IBossTarget {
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

    // Death (combat's own work replaces this stand-in).
    virtual void Die() { ++dieCalls; }
    int dieCalls = 0;

    int setInfoCalls = 0;
    PlayerType playerType{};
    GlobalItemID leftHandShown = GlobalItemID::None;

    // Stand-ins until the controller's owners land them: the keys held and the damage taken.
    int KeyNumber = 0;
    virtual void TakeDamage(float damage, EnemyID id) { damageTaken += damage; lastAttacker = id; }
    float damageTaken = 0;
    EnemyID lastAttacker = EnemyID::Chicken;

    // IBossTarget.
    bool IsDead() override { return false; }
    bool InCampFire() override;
    bool IsTarget() override;
    engine::Transform* TargetTransform() override { return transform(); }
    void WoftStartHunt() override {}
    void WoftStopHunt() override {}
};
}  // namespace Tarnwick
