/*
 * Shows and hides the item models a body can carry and dresses it in an outfit. Item changes come
 * in through the right-hand and left-hand dispatchers, which convert the id to its family and pass
 * it to one method per kind; each right-hand method first clears the other kinds, so they do not
 * overlap in the hand. Taking up or putting down a gun also moves the shield between hand and back
 * and changes the camera, the shoot panel and the controller's state. Materials take a separate
 * path and are applied one frame after the request.
 */
#include "game/player/Skin/PlayerSkin.h"

#include <algorithm>
#include <optional>

#include "engine/core/Debug.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Camera/CameraController.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/Skin/SkinMaterials.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Flashlight/Flashlight.h"
#include "game/world/Flashlight/FlashlightMainManager.h"

namespace Tarnwick {

namespace {
template <class T>
bool AnyShown(const std::vector<engine::Ref<T>>& list) {
    // Asks for the model's own flag, not its state in the hierarchy, so an item still counts as
    // shown while the whole body is inactive.
    return std::any_of(list.begin(), list.end(), [](const engine::Ref<T>& m) { return m && m->gameObject()->activeSelf(); });
}
template <class T>
void HideAll(const std::vector<engine::Ref<T>>& list) {
    for (const auto& m : list)
        if (m) m->gameObject()->SetActive(false);
}
// Compares the member that field points to with id, so one template serves lists whose id members
// have different names. An id that no entry has hides the whole list.
template <class T, class Id, class Field>
void ShowOnly(const std::vector<engine::Ref<T>>& list, Id id, Field field) {
    for (const auto& m : list)
        if (m) m->gameObject()->SetActive(m.get()->*field == id);
}
// A family id of a hand item; a saved or authored id of the wrong family is reported and shows
// nothing instead of throwing in the middle of a set-up.
template <ItemFamilyID F>
std::optional<F> Family(GlobalItemID id) {
    auto v = IdConverter::TryConvert<F>(id);
    if (!v)
        engine::Debug::LogErrorFormat("[PlayerSkin] {} is not a {}; the hand stays empty", ToString(id),
                                      EnumTypeName<F>());
    return v;
}
UIMainManager* Ui() { return UIMainManager::Instance(); }
void ShowShootPanel(bool on) {
    UIMainManager* ui = Ui();
    if (!ui || !ui->shootPanel) return;
    if (on)
        ui->shootPanel->Show();
    else
        ui->shootPanel->Hide();
}
CameraController* Rig() {
    GameController* hub = GameController::Instance();
    return hub ? hub->CameraController_.get() : nullptr;
}
}  // namespace

// Can be null while neither an owner nor a hub player exists, so callers have to check the result.
pThirdPersonController* PlayerSkin::Player() const {
    if (owner) return owner.get();
    GameController* hub = GameController::Instance();
    return hub ? hub->_pThirdPersonController.get() : nullptr;
}

void PlayerSkin::ActiveItemOnRightHand(ItemType type, GlobalItemID id) {
    switch (type) {
        case ItemType::Weapon:
            if (auto v = Family<WeaponID>(id)) ActiveWeapon(*v);
            break;
        case ItemType::Food:
            if (auto v = Family<FoodID>(id)) ActiveFood(*v);
            break;
        case ItemType::Fuel:
            if (auto v = Family<FuelID>(id)) ActiveFuel(*v);
            break;
        case ItemType::Trading:
            if (auto v = Family<TradingItemID>(id)) ActiveTradingItem(*v);
            break;
        case ItemType::Other:
            ActiveOther(id);
            break;
        // Empties the hand without asking what is shown, so for the player the gun reset runs even
        // when no weapon was held.
        case ItemType::None:
            UnActiveAllTradingItem();
            UnActiveAllWeapon();
            UnActiveAllFood();
            UnActiveAllFuel();
            UnActiveAllOther();
            break;
        default:  // bags and constructions are not held
            break;
    }
}

// Clears the four other kinds, then walks all weapon models and leaves only those with this id
// active. For the player the match also decides the hold: a gun is set up through SetingGun,
// anything else goes through ResetGun and loses the shoot panel.
void PlayerSkin::ActiveWeapon(WeaponID id) {
    if (isFoodActive()) UnActiveAllFood();
    if (isFuelActive()) UnActiveAllFuel();
    if (isTradingItemActive()) UnActiveAllTradingItem();
    if (isOtherItemActive()) UnActiveAllOther();
    pThirdPersonController* player = isPlayer ? Player() : nullptr;
    for (const auto& ref : Weapons) {
        Weapon* m = ref.get();
        if (!m) continue;
        const bool match = m->weaponID == id;
        if (match && player) {
            if (!isGun(id)) {
                if (auto* action = player->_pThirdPersonAction.get()) {
                    GameManager* gm = GameManager::Instance();
                    // Axes use attack 1; other weapons that are not guns use 0, as does the case
                    // without a game manager.
                    action->_AttackId = gm && gm->itemIsAxe(id) ? 1 : 0;
                }
                ResetGun();
                ShowShootPanel(false);
            } else if (gameObject()->activeSelf()) {
                if (Gun* gun = dynamic_cast<Gun*>(m)) {
                    // ActiveShield reads CurrentGun later to choose between hand and back, so it
                    // has to name the gun now held.
                    player->CurrentGun = gun;
                    SetingGun(gun);
                }
            }
        }
        m->gameObject()->SetActive(match);
    }
}

void PlayerSkin::ActiveFood(FoodID id) {
    // The check matters most for weapons: for the player UnActiveAllWeapon also runs ResetGun,
    // which would move the shield, hide the shoot panel and change the camera although no weapon
    // was shown.
    if (isWPActive()) UnActiveAllWeapon();
    if (isFuelActive()) UnActiveAllFuel();
    if (isTradingItemActive()) UnActiveAllTradingItem();
    if (isOtherItemActive()) UnActiveAllOther();
    ShowOnly(food, id, &Food::foodID);
}

void PlayerSkin::ActiveTradingItem(TradingItemID id) {
    if (isFoodActive()) UnActiveAllFood();
    if (isWPActive()) UnActiveAllWeapon();
    if (isFuelActive()) UnActiveAllFuel();
    if (isOtherItemActive()) UnActiveAllOther();
    ShowOnly(tradingItems, id, &TradingItem::tradingItemID);
}

void PlayerSkin::ActiveFuel(FuelID id) {
    if (isFoodActive()) UnActiveAllFood();
    if (isWPActive()) UnActiveAllWeapon();
    if (isTradingItemActive()) UnActiveAllTradingItem();
    if (isOtherItemActive()) UnActiveAllOther();
    ShowOnly(fuel, id, &Fuel::fuelID);
}

// Besides showing the matching model, this keeps the player's _flashlight and the flashlight
// manager in step. A flashlight replaces the one held before; any other item only darkens the
// light the player still refers to.
void PlayerSkin::ActiveOther(GlobalItemID id) {
    if (isFoodActive()) UnActiveAllFood();
    if (isFuelActive()) UnActiveAllFuel();
    if (isTradingItemActive()) UnActiveAllTradingItem();
    if (isWPActive()) UnActiveAllWeapon();
    pThirdPersonController* player = isPlayer ? Player() : nullptr;
    GameController* hub = GameController::Instance();
    FlashlightMainManager* lights = hub ? hub->_flashlightMainManager.get() : nullptr;
    for (const auto& ref : otherItems) {
        OtherItem* m = ref.get();
        if (!m) continue;
        const bool match = m->ItemID == id;
        if (match && player) {
            if (GameManager::isFL(id)) {
                // The light held so far is switched off before the reference moves on to the new
                // one.
                if (player->_flashlight && lights) {
                    lights->FlashlightTurnOff();
                    lights->RechargeBattery(false);
                }
                // An inactive body leaves the player's flashlight reference and the equipped light
                // alone.
                if (gameObject()->activeSelf()) {
                    if (Flashlight* light = dynamic_cast<Flashlight*>(m)) {
                        player->_flashlight = light;
                        if (lights) {
                            lights->EquipFlashlight(light->GetFlashLightID());
                            lights->SetInfo();
                        }
                    }
                }
            } else if (Flashlight* held = player->_flashlight.get()) {
                // Only the light zone goes off; the manager's on state and drain stay.
                held->TurnOff();
                if (lights) lights->RechargeBattery(false);
            }
        }
        m->gameObject()->SetActive(match);
    }
}

// The reset is for the player only: a bot that drops its weapon must not touch the player's
// camera, shoot panel or shield.
void PlayerSkin::UnActiveAllWeapon() {
    if (isPlayer) ResetGun();
    HideAll(Weapons);
}
void PlayerSkin::UnActiveAllFood() { HideAll(food); }
void PlayerSkin::UnActiveAllFuel() { HideAll(fuel); }
void PlayerSkin::UnActiveAllTradingItem() { HideAll(tradingItems); }
// Hiding the model alone would leave the light on in the manager, so it is switched off as well.
// The player's _flashlight reference is kept, so a later call switches it off again.
void PlayerSkin::UnActiveAllOther() {
    HideAll(otherItems);
    pThirdPersonController* player = isPlayer ? Player() : nullptr;
    if (!player || !player->_flashlight) return;
    GameController* hub = GameController::Instance();
    if (FlashlightMainManager* lights = hub ? hub->_flashlightMainManager.get() : nullptr) {
        lights->FlashlightTurnOff();
        lights->RechargeBattery(false);
    }
}
void PlayerSkin::UnActiveAllShield() { HideAll(Shields); }
void PlayerSkin::UnActiveAllShieldOnBack() { HideAll(ShieldsOnBack); }

bool PlayerSkin::isFoodActive() const { return AnyShown(food); }
bool PlayerSkin::isFuelActive() const { return AnyShown(fuel); }
bool PlayerSkin::isTradingItemActive() const { return AnyShown(tradingItems); }
bool PlayerSkin::isOtherItemActive() const { return AnyShown(otherItems); }
bool PlayerSkin::isWPActive() const { return AnyShown(Weapons); }
bool PlayerSkin::isShieldActive() const { return AnyShown(Shields); }
// Guns are the ids 15 to 20, both ends included; 14 and 21 are not guns. A gun given an id outside
// this range would get the plain weapon set-up in ActiveWeapon.
bool PlayerSkin::isGun(WeaponID id) {
    const int v = static_cast<int>(id);
    return v >= 15 && v <= 20;
}

// Only weapon ids reach the shield models. Any other type, None included, leaves them as they are;
// UnActiveAllShield is what hides them.
void PlayerSkin::ActiveItemOnLeftHand(ItemType type, GlobalItemID id) {
    if (type != ItemType::Weapon) return;
    if (auto v = Family<WeaponID>(id)) ActiveShield(*v);
}

void PlayerSkin::ActiveShield(WeaponID id) {
    // A bot's model never looks at the player's gun.
    pThirdPersonController* player = isPlayer ? Player() : nullptr;
    // The choice between hand and back rests on currItemRH, so the controller's right-hand item
    // must be up to date before this runs.
    if (player && GameManager::isGun(player->currItemRH)) {
        // With no gun model known the shield goes in the hand.
        if (Gun* gun = player->CurrentGun.get(); gun && gun->NeedStowShield) {
            ActiveShieldOnBack(id);
            return;
        }
    }
    ShowOnly(Shields, id, &Weapon::weaponID);
}

void PlayerSkin::ActiveShieldOnBack(WeaponID id) { ShowOnly(ShieldsOnBack, id, &Weapon::weaponID); }

// Moves only the model: the shield on the back is chosen from the controller's currItemLH, which
// stays unchanged.
void PlayerSkin::StowShieldOnBack() {
    UnActiveAllShield();
    pThirdPersonController* player = Player();
    if (!player) return;
    if (auto v = Family<WeaponID>(player->currItemLH)) ActiveShieldOnBack(*v);
}

// The back is cleared first because ActiveShield may put the shield there again, when the
// right-hand item is a gun that needs it stowed. Clearing afterwards would make that shield
// vanish.
void PlayerSkin::GetShield() {
    UnActiveAllShieldOnBack();
    pThirdPersonController* player = Player();
    if (!player) return;
    if (auto v = Family<WeaponID>(player->currItemLH)) ActiveShield(*v);
}

// Puts the player into the gun hold; ResetGun is the counterpart. A null gun or a missing player
// changes nothing, while a missing panel, action or camera skips just its own step.
void PlayerSkin::SetingGun(Gun* gun) {
    pThirdPersonController* player = Player();
    if (!gun || !player) return;
    if (gun->NeedStowShield) StowShieldOnBack();
    ShowShootPanel(true);
    if (auto* action = player->_pThirdPersonAction.get()) {
        action->_IdleId = gun->BlendIdleID;
        action->_MoveId = gun->BlendMoveID;
        action->_AttackId = gun->BlendAtkID;
    }
    // VehicleController::MoveJoystick reads this flag to choose its movement with a gun.
    player->holdingGun = true;
    if (CameraController* rig = Rig()) {
        // Narrows the view to 50 within a quarter of a second; ResetGun brings it to 60 in the
        // same time.
        rig->SmoothChangeFOV(50, 0.25f);
        if (rig->FollowPlayer_) rig->FollowPlayer_->SetTarget(player->_lookAtGunPoint.get());
    }
}

// Also runs when no gun was held, so each step sets a fixed end state instead of undoing a
// remembered one, and repeated calls end in the same state.
void PlayerSkin::ResetGun() {
    pThirdPersonController* player = Player();
    if (!player) return;
    GetShield();
    CameraController* rig = Rig();
    // A rider keeps looking at the vehicle's point and keeps the vehicle's pose.
    GameController* hub = GameController::Instance();
    VehicleController* ridden = hub ? hub->_vehicleController.get() : nullptr;
    engine::Transform* lookAt = ridden ? ridden->_lookAtPoint.get() : player->_lookAtPoint.get();
    if (rig && rig->FollowPlayer_) rig->FollowPlayer_->SetTarget(lookAt);
    ShowShootPanel(false);
    player->holdingGun = false;
    if (rig) rig->SmoothChangeFOV(60, 0.25f);
    // On foot the pose is 0; a ridden vehicle gives its own through PoseId.
    if (auto* action = player->_pThirdPersonAction.get())
        action->SetPlayerAnimationType(ridden ? GameController::PoseId(ridden->_vehicleType) : 0);
}

// Clears the idle and move ids only; _AttackId keeps its value.
void PlayerSkin::ResetPlayerStatus() {
    pThirdPersonController* player = Player();
    if (!player) return;
    if (auto* action = player->_pThirdPersonAction.get()) {
        action->_IdleId = 0;
        action->_MoveId = 0;
    }
}

void PlayerSkin::SetCharacterType() {
    if (pThirdPersonController* player = Player()) player->SetInfo();
}

void PlayerSkin::SetActiveObject() {
    // An outfit without an entry keeps the present parts. Going on would match nothing and hide
    // every listed part.
    if (!CharacterTypeSkinDict.contains(characterType)) return;
    for (const auto& [outfit, objects] : CharacterTypeSkinDict)
        for (const auto& ref : objects) {
            engine::GameObject* go = ref.get();
            if (!go) continue;
            const bool want = outfit == characterType;
            // Writes only on a change, so parts already in the right state get no needless
            // activation call.
            if (go->activeSelf() != want) go->SetActive(want);
        }
}

void PlayerSkin::SetCharacterMaterial(CharacterType type) {
    // The engine runs no routine on an inactive object, and most body models are inactive when
    // an outfit is equipped: the wait runs on an active owner so every body gets its materials.
    engine::Component* host = this;
    if (!gameObject()->activeInHierarchy()) {
        host = Player();
        if (!host || !host->gameObject()->activeInHierarchy()) host = GameController::Instance();
    }
    // The body, its controller and the hub have been tried in that order; with none of them the
    // request is dropped.
    if (!host) return;
    host->StartCoroutine(SetCharacterMaterialRoutine(this, type));
}

// Static and given a Ref because it may run on another object: the body can be gone once the frame
// has passed, and the routine then ends without touching it.
engine::Routine PlayerSkin::SetCharacterMaterialRoutine(engine::Ref<PlayerSkin> skin, CharacterType type) {
    co_await engine::NextFrame{};
    PlayerSkin* self = skin.get();
    if (!self) co_return;
    GameManager* gm = GameManager::Instance();
    if (gm && gm->data.materialCollection.charBodyMaterialDict.contains(self->characterType))
        self->ChangeSpecificMaterial(type);
    else
        engine::Debug::LogWarningFormat("Material for {} not found in collection.", ToString(self->characterType));
}

namespace {
// Works in two steps, from the outfit to a material name and from the name to the registered
// material. A miss in either step gives null.
std::shared_ptr<engine::Material> Lookup(const std::map<CharacterType, Material>& dict, CharacterType type) {
    auto it = dict.find(type);
    return it == dict.end() ? nullptr : SkinMaterials::Find(it->second);
}
// Changes a local copy of the material list and hands the whole list back, as the edit alone would
// not reach the mesh. A slot past the end is ignored: with two materials, slot 2 does nothing.
void SetSlot(engine::Renderer& mesh, std::size_t slot, const std::shared_ptr<engine::Material>& m) {
    auto mats = mesh.sharedMaterials();
    if (slot >= mats.size()) return;
    mats[slot] = m;
    mesh.SetSharedMaterials(std::move(mats));
}
}  // namespace

void PlayerSkin::ChangeSpecificMaterial(CharacterType type) {
    engine::Renderer* body = bodySkinMesh.get();
    engine::Renderer* head = headSkinMesh.get();
    if (!body || !head) return;
    // Stored before the collection is looked up, so the body carries the new type even when there
    // is no game manager to take materials from.
    characterType = type;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const MaterialCollection& c = gm->data.materialCollection;
    SetSlot(*body, 0, Lookup(c.charBodyMaterialDict, type));
    SetSlot(*head, 0, Lookup(c.charFaceMaterialDict, type));
    const int t = static_cast<int>(type);
    // Types 5 to 7 use the separate face object in place of the head mesh: type 6 shows headFace
    // and hides the head, type 4 does the reverse.
    const bool ownFace = t >= 5 && t <= 7;
    if (headFace) headFace->SetActive(ownFace);
    head->gameObject()->SetActive(!ownFace);
}

// The argument is not used: the outfit is read from characterType, which therefore has to be set
// beforehand, for example with SetType.
void GirlSkin::ChangeSpecificMaterial(CharacterType) {
    engine::Renderer* body = bodySkinMesh.get();
    GameManager* gm = GameManager::Instance();
    if (!body || !gm) {
        engine::Debug::LogErrorFormat("[GirlSkin] {} has no body mesh; the outfit's materials are not applied",
                                      gameObject()->name());
        return;
    }
    const MaterialCollection& c = gm->data.materialCollection;
    auto mats = body->sharedMaterials();
    if (mats.size() < 3)
        engine::Debug::LogErrorFormat("[GirlSkin] {} has {} material slots of 3; only those are written",
                                      gameObject()->name(), mats.size());
    const auto face = Lookup(c.charFaceMaterialDict, characterType);
    const auto bodyMat = Lookup(c.charBodyMaterialDict, characterType);
    // Each slot has its own check, so a mesh with two materials gets the face in slot 0 and the
    // body in slot 1, and the third write is skipped.
    if (mats.size() > 0) mats[0] = face;
    if (mats.size() > 1) mats[1] = bodyMat;
    if (mats.size() > 2) mats[2] = bodyMat;
    body->SetSharedMaterials(std::move(mats));
}

// The configured list of girl characters decides; a type not in it, or a missing game manager,
// gives Man.
SexType PlayerSkin::SetCharacterTypeAI(CharacterType type) const {
    GameManager* gm = GameManager::Instance();
    if (!gm) return SexType::Man;
    const auto& girls = gm->data.gameConfig.girlCharacters;
    return std::find(girls.begin(), girls.end(), type) != girls.end() ? SexType::Woman : SexType::Man;
}

// Shows the current number first and steps afterwards: 0 up to 9, then 0 again.
void PlayerSkin::ChangeWP() {
    ActiveWeapon(static_cast<WeaponID>(wp));
    wp = wp >= 9 ? 0 : wp + 1;
}

// Steps through 10 to 14; after 14 comes 10.
void PlayerSkin::ChangeShield() {
    ActiveShield(static_cast<WeaponID>(s));
    s = s >= 14 ? 10 : s + 1;
}

// Steps through 1 to 7; after 7 comes 1.
void PlayerSkin::ChangeFood() {
    ActiveFood(static_cast<FoodID>(f));
    f = f >= 7 ? 1 : f + 1;
}

void PlayerSkin::CollectWeapons() {
    // A list that is already filled is kept, so a second call adds no duplicates.
    if (!Weapons.empty()) return;
    for (Weapon* w : GetComponentsInChildren<Weapon>(true)) Weapons.emplace_back(w);
}

}  // namespace Tarnwick
