#pragma once
// One body model of the player or of a bot: the item models of the two hands and the back, and
// the outfit parts and materials of each outfit.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "game/core/Configs/PlayerType.h"
#include "game/core/Item/Food.h"
#include "game/core/Item/FoodID.h"
#include "game/core/Item/Fuel.h"
#include "game/core/Item/FuelID.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/core/Item/OtherItem.h"
#include "game/core/Item/TradingItem.h"
#include "game/core/Item/TradingItemID.h"
#include "game/core/Item/WeaponID.h"
#include "game/core/ScriptData/CharacterType.h"
#include "game/player/Item/Weapon/Gun.h"
#include "game/player/Item/Weapon/Weapon.h"
#include "game/player/Skin/SexType.h"

namespace Tarnwick {
class pThirdPersonController;

class PlayerSkin : public engine::Component {
public:
    PlayerType playerType = PlayerType::Boy;
    CharacterType characterType = CharacterType::Default_Boy;
    engine::Ref<engine::Renderer> bodySkinMesh;
    engine::Ref<engine::Renderer> headSkinMesh;
    engine::Ref<engine::GameObject> headFace;
    std::vector<engine::Ref<Weapon>> Weapons;
    std::vector<engine::Ref<Weapon>> Shields;
    std::vector<engine::Ref<Weapon>> ShieldsOnBack;
    std::vector<engine::Ref<Food>> food;
    std::vector<engine::Ref<Fuel>> fuel;
    std::vector<engine::Ref<TradingItem>> tradingItems;
    std::vector<engine::Ref<OtherItem>> otherItems;
    std::map<CharacterType, std::vector<engine::Ref<engine::GameObject>>> CharacterTypeSkinDict;
    bool isPlayer = true;
    int wp = 0;
    int s = 10;
    int f = 1;
    // The controller this model belongs to (the hub's player when unset).
    engine::Ref<pThirdPersonController> owner;

    // Right hand.
    void ActiveItemOnRightHand(ItemType type, GlobalItemID id);
    void ActiveWeapon(WeaponID id);
    void ActiveFood(FoodID id);
    void ActiveFuel(FuelID id);
    void ActiveTradingItem(TradingItemID id);
    void ActiveOther(GlobalItemID id);
    void UnActiveAllWeapon();
    void UnActiveAllFood();
    void UnActiveAllFuel();
    void UnActiveAllTradingItem();
    void UnActiveAllOther();
    void UnActiveAllShield();
    void UnActiveAllShieldOnBack();
    bool isFoodActive() const;
    bool isFuelActive() const;
    bool isTradingItemActive() const;
    bool isOtherItemActive() const;
    bool isWPActive() const;
    bool isShieldActive() const;
    static bool isGun(WeaponID id);

    // Left hand and back.
    void ActiveItemOnLeftHand(ItemType type, GlobalItemID id);
    void ActiveShield(WeaponID id);
    void ActiveShieldOnBack(WeaponID id);
    void StowShieldOnBack();
    void GetShield();

    // Gun hold (player only).
    void SetingGun(Gun* gun);
    void ResetGun();

    // Animation ids.
    void ResetPlayerStatus();
    void SetPlayerSwordInfo() { ResetPlayerStatus(); }

    // Outfit.
    void SetType(CharacterType type) { characterType = type; }
    virtual void SetCharacterType();
    virtual void SetActiveObject();
    // Applies the outfit's materials on the next frame.
    virtual void SetCharacterMaterial(CharacterType type);
    virtual void ChangeSpecificMaterial(CharacterType type);
    SexType SetCharacterTypeAI(CharacterType type) const;

    // Developer cycling.
    void ChangeWP();
    void ChangeShield();
    void ChangeFood();

    // Every Weapon below the model, inactive ones included, when the list is empty.
    void CollectWeapons();

protected:
    pThirdPersonController* Player() const;

private:
    static engine::Routine SetCharacterMaterialRoutine(engine::Ref<PlayerSkin> skin, CharacterType type);
};

// Girl bodies: one mesh, the face in slot 0 and the body in slots 1 and 2.
class GirlSkin : public PlayerSkin {
public:
    void ChangeSpecificMaterial(CharacterType type) override;
};

// The same behaviour on a second kind of model.
class PlayerSkin_SMR : public PlayerSkin {};
}  // namespace Tarnwick
