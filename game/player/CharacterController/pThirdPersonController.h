#pragma once
// The player. Start-up part only: its set-up, the body model and the left hand.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/Configs/PlayerType.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "engine/routine/Routine.h"
#include "game/core/Event/PlayerDie.h"
#include "game/core/Event/PlayerRevive.h"
#include "game/core/ScriptData/EnemyID.h"
#include "game/player/Elements/PlayerElements.h"

class Gun;
class Item;
class Kid;
class PlayerInventory;
class ScrollingArrow;

namespace Tarnwick {
class PlayerSkin;
class pThirdPersonAction;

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

    // Used by combat until the controller's own work lands.
    engine::Ref<engine::Transform> _lookAtGunPoint;
    engine::Ref<Kid> _currentKid;
    engine::Ref<pThirdPersonAction> _pThirdPersonAction;
    engine::Ref<PlayerInventory> _playerInventory;
    engine::Ref<ScrollingArrow> _scrollingArrow;
    engine::Ref<Item> _currentSelected;
    engine::Ref<Gun> CurrentGun;
    bool eating = false;
    bool IsRecusingKid = false;
    std::unique_ptr<PlayerDie> playerDie;
    std::unique_ptr<PlayerRevive> playerRevive;

    // ---- Combat, death and revive (pThirdPersonControllerCombat.cpp) ----
    // Turns the body to the camera's heading when they differ by more than 5 degrees.
    void Shoot();
    // Ignored while a heal runs; a lethal hit kills once and reports the killer.
    void TakeDamage(float damage, EnemyID source);
    void TakeDamageByPercent(float percentage);
    // Once per death: while dead it returns at once.
    void Die();
    void Replay();
    void Revive();

private:
    // The banner flash, or the death; true when this hit killed.
    bool AfterHit();
    void RefreshHpText();
    // Hand boxes closed, swing, meal and put-down flags cleared (clips cut short raise no end).
    void ResetTransientActions();
    engine::Routine ShowDiePanel();

public:
    PlayerType playerType{};
    GlobalItemID leftHandShown = GlobalItemID::None;
};
}  // namespace Tarnwick
