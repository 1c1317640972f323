#pragma once
// The survivor the user drives: gravity and jumps, the ground probe, joystick movement, the snow
// effect, the per-frame hunger and animation writes and the nearest-item highlight. The player's
// actions (inventory side) and combat (damage, death, revive) live in their own source files.
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/input/MovementInputs.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/Configs/GroundCheckConfig.h"
#include "game/core/Configs/PlayerConfig.h"
#include "game/core/Configs/PlayerType.h"
#include "game/core/Event/PlayerDie.h"
#include "game/core/Event/PlayerRevive.h"
#include "game/core/Item/FoodID.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/core/ScriptData/EnemyID.h"
#include "game/creatures/Boss/IBossTarget.h"
#include "game/player/Elements/PlayerElements.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

namespace engine {
class Joystick;
}
class Item;
class Kid;
class CampfireScript;
class PlayerInventory;
class PlayerSight;
class PlayerCraftHandle;
class ScrollingArrow;
class FakeShadow;
class PlayerLightController;
class Flashlight;
class Gun;
class BuffIconManager;

namespace Tarnwick {
class PlayerSkin;
class pThirdPersonAction;

class pThirdPersonController : public Ostrel::Core::TickableBehaviour, public IBossTarget {
public:
    static constexpr std::string_view JOYSTICK_MOVE = "Move";
    // The player object's own layer: outside the ground mask, so the probe never finds its capsule.
    static constexpr int kPlayerLayer = 6;

    // ---- Movement and references (this file's owner) ----
    PlayerConfig _PlayerConfig;
    bool Grounded = true;
    GroundCheckConfig _GroundCheckConfig;
    std::array<engine::Collider*, 2> _groundHits{};
    engine::Ref<engine::Transform> _lookAtPoint;
    engine::Ref<engine::Transform> _lookAtShopPoint;
    engine::Ref<engine::Transform> _lookAtGunPoint;
    engine::Ref<Kid> _currentKid;
    float _speedBonus_Pet = 0;
    float _speedBonus_Outfit = 0;
    float _speedBonus_Buff = 0;
    float _speedBonus_Booster = 0;
    float _speed = 0;
    float _targetRotation = 0;
    float _rotationVelocity = 0;
    float _verticalVelocity = 0;
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<engine::MovementInputs> _input;
    engine::Ref<pThirdPersonAction> _pThirdPersonAction;
    engine::Ref<PlayerInventory> _playerInventory;
    engine::Ref<PlayerElements> playerElements;
    engine::Ref<PlayerCraftHandle> _craftHandle;
    std::vector<engine::Ref<PlayerSkin>> _playerSkin;
    engine::Ref<PlayerSight> _playerSight;
    engine::Ref<ScrollingArrow> _scrollingArrow;
    engine::Ref<engine::GameObject> _shieldFx;
    engine::Ref<engine::GameObject> _energyNovaFx;
    engine::Ref<FakeShadow> fakeShadow;
    engine::Ref<BuffIconManager> buffIconManager;
    engine::Ref<engine::Transform> posTrap;
    engine::Ref<engine::Camera> _shopCamera;
    engine::Ref<PlayerLightController> _playerLightViewController;
    engine::Ref<engine::Collider> playerCollider;
    engine::Ref<engine::GameObject> itemSpawnPoint;
    engine::Ref<Item> _currentSelected;
    GlobalItemID currItemRH = GlobalItemID::None;
    GlobalItemID currItemLH = GlobalItemID::None;
    GlobalItemID currHold = GlobalItemID::None;
    int KeyNumber = 0;
    float _selectRadius = 5;
    std::uint32_t _itemLayer = 0;
    engine::Ref<Flashlight> _flashlight;
    engine::Ref<Gun> CurrentGun;
    engine::Ref<engine::GameObject> Snowvy;
    bool holdingGun = false;
    bool allowRechargingFlashlight = false;
    bool _isIos = false;
    engine::Ref<engine::GameObject> _playerIos;
    engine::Ref<engine::Animator> _playerIosAnimator;
    bool _lastState = false;
    bool eating = false;
    std::unique_ptr<PlayerDie> playerDie;  // made on first need and reused
    std::unique_ptr<PlayerRevive> playerRevive;
    engine::Vector3 spawnPos, randomTorque, endPos;
    engine::Ref<engine::Collider> coll;
    bool startupCheck = true;
    bool allowPetRelocation = false;
    bool IsRecusingKid = false;

    ~pThirdPersonController() override;

    // Lifecycle and set-up. SetInfo, SetPlayerType and CustomItemOnLeftHand stay virtual: the
    // start-up test records them.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTickableUpdated(float dt) override;
    virtual void SetInfo();
    virtual void SetPlayerType(PlayerType type);
    void SetInfoIOS(bool isIos);
    engine::Routine CheckIOS();
    void SetAnimationPlayerIOS();

    // Movement requests.
    void OnJump();
    float playerCurrentSpeed() const {
        return _PlayerConfig.MoveSpeed + _speedBonus_Pet + _speedBonus_Outfit + _speedBonus_Buff + _speedBonus_Booster;
    }

    // Speed bonuses: each writes its field; the next tick uses it.
    void ApplySpeedBuff_PureBuff(bool on);
    void ApplySpeedBuff_Booster(bool on);
    void AddSpeedBuff_ForPet(float value);
    void SubtractSpeedBuff_ForPet(float value);
    void ApplySpeedBuff_ForOutfit(float value);

    // Hands.
    virtual void CustomItemOnRightHand(ItemType type, GlobalItemID id);
    virtual void CustomItemOnLeftHand(ItemType type, GlobalItemID id);

    // Queries.
    const std::vector<engine::Ref<Item>>* _itemsInRange() const;
    bool IsHitAttack() const;
    void SetIsHitAttack(bool value);

    // IBossTarget.
    bool IsDead() override;
    bool InCampFire() override;
    bool IsTarget() override { return false; }  // the boss never asks it of the player
    engine::Transform* TargetTransform() override { return transform(); }
    void WoftStartHunt() override {}
    void WoftStopHunt() override {}

    // The steps of the tick, public for the tests and the benchmark.
    void JumpAndGravity();
    void GroundedCheck();
    void MoveJoystick();
    void Move();
    void MoveWithGun();
    void SelectNearestItem();
    void UpdateSnow();
    // The on-screen stick "Move", looked up once (and again only after it is gone).
    engine::Joystick* MoveStick();

    // ---- Player actions (pThirdPersonControllerActions.cpp) ----
    void LootItem();
    template <class T>
    void HandleLoot(T* item, const std::function<GlobalItemID(T*)>& getGlobalID,
                    const std::function<bool(T*)>& checkHave, const std::function<void(T*)>& addAction,
                    const std::function<void(T*)>& destroyAction);
    void EatFood(GlobalItemID id);
    void ButtonHeal(GlobalItemID id);
    void AddFuel(GlobalItemID id);
    void CookFood(GlobalItemID id);
    void Extract();
    void ThrowItem(Item* item);
    void RecuseKid();
    void FindTheKid();

private:
    PlayerInventory* Inventory_() const;
    // The inventory holds at least one of `id`.
    bool HasUnit(GlobalItemID id) const;
    engine::Routine ConsumeWhenEaten(GlobalItemID id);
    void CookingThrow(FoodID rawID, FoodID cookedID, CampfireScript* campfire);
    GlobalItemID _pendingMeal = GlobalItemID::None;
    engine::Coroutine _mealRoutine;

public:

    // ---- Combat, death and revive (pThirdPersonControllerCombat.cpp) ----
    // Turns the body to the camera's heading when they differ by more than 5 degrees.
    void Shoot();
    // Ignored while a heal runs; a lethal hit kills once and reports the killer.
    virtual void TakeDamage(float damage, EnemyID source);
    virtual void TakeDamageByPercent(float percentage);
    // Once per death: while dead it returns at once (starvation and raw meat report it too).
    virtual void Die();
    void Replay();
    void Revive();

private:
    // The banner flash, or the death; true when this hit killed.
    bool AfterHit();
    void RefreshHpText();
    // Hand boxes closed, swing, meal and put-down flags cleared (clips cut short raise no end); a
    // meal cut short takes its unit, whose HP and hunger already counted.
    void ResetTransientActions();
    engine::Routine ShowDiePanel();
    engine::Coroutine _diePanelRoutine;  // a replay or revive before it fires stops it
    void StopDiePanel();

public:

private:
    engine::Routine LandingRoutine();
    engine::Routine DelayedTakeOff(float velocity);
    engine::Routine StartupVehicleRestore();
    engine::Camera* MainCamera() const;
    void SetLoot(bool shown);
    // Steps 1 to 4 of both movements; returns the frame time.
    float BlendSpeed(bool hasInput);

    engine::Ref<engine::Joystick> _moveStick;
};
}  // namespace Tarnwick
