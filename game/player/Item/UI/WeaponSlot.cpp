/*
 * Fills a bag slot according to the kind of item and turns taps into quick-bar or left-hand
 * changes. `SetInfor` stores the id first, then branches to the flashlight or weapon layout, and
 * both read that stored id. The active state of `Selected` is the only record that a slot is
 * chosen; `SelectedItem` reads it to decide between putting on, taking off and doing nothing.
 */
#include "game/player/Item/UI/WeaponSlot.h"

#include <fmt/format.h>

#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/AmmoProfiles.h"
#include "game/player/Item/UI/SlotLinks.h"
#include "game/world/Flashlight/FlashlightMainManager.h"

namespace Tarnwick {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
// Takes a plain component pointer so that images and other parts share one helper; null is
// ignored.
void Show(engine::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

::FlashlightMainManager* Flashlights() {
    GameController* hub = GameController::Instance();
    return hub ? hub->_flashlightMainManager.get() : nullptr;
}

}  // namespace

void WeaponSlot::Awake() {
    Show(itemImg.get(), false);
    Show(Selected, false);
    Show(BulletIcon, false);
}

void WeaponSlot::SetInfor(const InventoryItem& item) {
    itemID = item.itemID;
    type = item.itemType;
    GameManager* gm = GameManager::Instance();
    if (itemImg && gm) itemImg->SetSprite(gm->GetSprite(item.itemID));
    Show(itemImg.get(), true);
    if (GameManager::isFL(item.itemID))
        SetFlashlight();
    else
        SetWeapon();
}

void WeaponSlot::SetFlashlight() {
    // Reset first because a reused slot may hold another light's charge. If the manager is missing
    // or the id does not convert, both stay at -1 and the text shows -1/-1.
    currentEnergy = -1;
    maxEnergy = -1;
    auto light = IdConverter::TryConvert<FlashLightID>(itemID);
    if (::FlashlightMainManager* manager = Flashlights(); manager && light) {
        currentEnergy = manager->GetBattery_byID(*light);
        maxEnergy = manager->GetMaxBattery_byID(*light);
    }
    Show(iconAtt.get(), false);
    Show(EnergyIcon, true);
    UpdateEnergyDisplay();
    Show(BulletIcon, false);
}

void WeaponSlot::SetWeapon() {
    Show(EnergyIcon, false);
    GameManager* gm = GameManager::Instance();
    const RawWP* row = gm ? gm->GetWeaponData(itemID) : nullptr;
    // Without a row there is no bonus to show.
    Show(iconAtt.get(), row != nullptr);
    // Damage wins over hit points: a row with Damage 12 shows "+12" with the attack icon, while
    // one with Damage 0 and HP 50 shows "+50" with the health icon.
    if (ItemAttribute) ItemAttribute->SetText(row ? fmt::format("+{}", row->Damage > 0 ? row->Damage : row->HP) : "");
    if (row && iconAtt) iconAtt->SetSprite(gm->GetIcon(row->Damage > 0 ? IconType::Atk : IconType::Hp));
    const bool gun = GameManager::isGun(itemID);
    Show(BulletIcon, gun);
    if (gun && bulletCount) {
        PlayerProfiles* profile = gm ? gm->PlayerProfile() : nullptr;
        // The count comes from the profile's ammunition for this gun's id, read once here; it
        // stays as written until the slot is filled again.
        bulletCount->SetText(fmt::format("x{}", profile ? profile->ammoProfile.GetAmmo(itemID) : 0));
    }
}

void WeaponSlot::UpdateEnergyDisplay() {
    if (!CurrEnergy) return;
    // Only the current charge changes colour: 0 of 100 has a red 0, 40 of 100 is white throughout.
    CurrEnergy->SetText(fmt::format("<color={0}>{1}</color>/<color={2}>{3}</color>",
                                    currentEnergy <= 0 ? "#E95353" : "#FFFFFF", currentEnergy, "#FFFFFF", maxEnergy));
}

void WeaponSlot::ClearInfor() {
    Show(itemImg.get(), false);
    Show(iconAtt.get(), false);
    Show(EnergyIcon, false);
    itemID = GlobalItemID::None;
    type = ::ItemType::None;
}

void WeaponSlot::SelectedItem() {
    if (IsEmpty()) return;
    SlotLinks::PlayClick();
    GameManager* gm = GameManager::Instance();
    const bool flashlight = GameManager::isFL(itemID);
    // A weapon without its row is shown but never handed.
    if (!flashlight && (!gm || !gm->GetWeaponData(itemID))) return;
    // The manager is checked again because a flashlight gets past the row test above even without
    // one.
    const bool shield = !flashlight && gm && gm->itemIsShield(itemID);
    ::PlayerInventory* inventory = SlotLinks::Inventory();
    pThirdPersonController* player = SlotLinks::Player();
    ::BagInventoryPanel* bag = SlotLinks::BagPanel();
    if (Marked()) {
        // A second tap takes off only shields; a marked weapon or flashlight stays marked until
        // `UnSelectedItem` is called.
        if (!shield) return;
        Mark(false);
        // Passing None as the id empties the left hand, while the type still tells which kind of
        // item is meant.
        if (player) player->CustomItemOnLeftHand(type, GlobalItemID::None);
        if (bag) bag->UnSelectShield(this);
        return;
    }
    if (shield) {
        // A shield no longer carried is not put on.
        if (!inventory || !inventory->GetWeaponByID(itemID)) return;
        // The mark is set before the player and the bag are told, so code they run already sees
        // this slot as chosen.
        Mark(true);
        if (player) player->CustomItemOnLeftHand(type, itemID);
        if (bag) bag->UnSelectShield(this);
        return;
    }
    auto entry = !inventory ? nullptr : flashlight ? inventory->GetFLItemByID(itemID) : inventory->GetItemWPByID(itemID);
    // Leaves the slot unmarked when the inventory has no such entry, so a later tap can try again.
    if (!entry) return;
    Mark(true);
    if (QuickBarManager* bar = SlotLinks::QuickBar()) bar->HandleItemAdded(entry);
    if (bag) flashlight ? bag->UnSelectFlashLight(this) : bag->UnSelectWeapon(this);
}

void WeaponSlot::UnSelectedItem() { Mark(false); }

}  // namespace Tarnwick
