/*
 * Fills the four grids of the bag screen and keeps them in step with the player's inventory.
 * SetInfor builds the slots, refreshes them and binds the buttons. Weapon and construction slots
 * are resized and refilled by RefreshUI, which also runs on a tab change, when the screen starts
 * to show, and on UpdateInventoryEvent while the panel is enabled. Pet and vehicle rows are built
 * once, one per table row, and hold pointers into the game data. A rewarded view of such a row
 * ends in the matching CheckReward method, which counts it, unlocks at the price and redraws the
 * row.
 */
#include "game/ui/Bag/BagInventoryPanel.h"

#include <algorithm>

#include "game/core/Event/UpdateInventoryEvent.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Camera/CameraController.h"
#include "game/player/Item/UI/ContructionSlot.h"
#include "game/player/Item/UI/SlotLinks.h"
#include "game/player/Item/UI/WeaponSlot.h"
#include "packages/core/EventManager/EventManager.h"

namespace {
using Tarnwick::ContructionSlot;
using Tarnwick::WeaponSlot;

Tarnwick::GameManager* Gm() { return Tarnwick::GameManager::Instance(); }
// Null when there is no hub or it holds no camera controller, so callers test the result before
// switching.
Tarnwick::CameraController* Cameras() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    return hub ? hub->CameraController_.get() : nullptr;
}

// Grows or shrinks `slots` to `target` with slots from `make`; a pool without the template stops.
template <class Slot, class Make>
void EnsureCount(std::vector<engine::Ref<Slot>>& slots, int target, Make make) {
    // Dead references go first, so that size() counts live slots only and back() below can be
    // dereferenced.
    std::erase_if(slots, [](const engine::Ref<Slot>& s) { return !s; });
    while (static_cast<int>(slots.size()) < target) {
        engine::GameObject* go = make();
        Slot* slot = go ? go->template GetComponent<Slot>() : nullptr;
        // An object without the wanted component is destroyed rather than left under the parent.
        // The list then stays shorter than `target`, so callers can't rely on its size.
        if (!slot) {
            if (go) engine::Object::Destroy(go);
            return;
        }
        slots.emplace_back(slot);
    }
    // Surplus goes from the end: with 23 slots and a target of 20, the last three are destroyed,
    // each object before its reference is popped.
    while (static_cast<int>(slots.size()) > target) {
        engine::Object::Destroy(slots.back()->gameObject());
        slots.pop_back();
    }
}

// Shows entry i of `list` in slot i, clearing the rest.
template <class Slot, class List>
void Fill(const std::vector<engine::Ref<Slot>>& slots, const List& list) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot* slot = slots[i].get();
        if (!slot) continue;
        // Positions match one to one, and a null entry clears its slot instead of moving later
        // ones up. Three entries in 20 slots fill 0 to 2 and clear 3 to 19.
        if (i < list.size() && list[i])
            slot->SetInfor(*list[i]);
        else
            slot->ClearInfor();
    }
}

// Runs after a finished rewarded view whether or not it unlocked the row; without the UI manager
// or the panel it does nothing.
void RestartAdBreak() {
    UIMainManager* ui = UIMainManager::Instance();
    if (AdsBonusRewardPanel* p = ui ? ui->Panel(ui->adsBonusRewardPanel, "adsBonusRewardPanel") : nullptr)
        p->ResetShowInter();
}

Tarnwick::PlayerProfiles* Profile() {
    Tarnwick::GameManager* gm = Gm();
    return gm ? gm->PlayerProfile() : nullptr;
}
}  // namespace

void BagInventoryPanel::SetInfor() {
    EnsureWeaponSlots(_defaultSlot);
    InitPetSlot();
    InitVehicleSlot();
    EnsureContructionSlots(_defaultSlot);
    RefreshUI();
    // AddListener adds to what is there, so a second binding would make one click act twice. The
    // slots above are still refreshed on a repeated call.
    if (bound_) return;
    bound_ = true;
    engine::Ref<BagInventoryPanel> self(this);
    auto tab = [&](const engine::Ref<engine::Button>& button, TabType type) {
        if (engine::Button* b = button.get()) b->onClick.AddListener([self, type] {
            // The enum value is used as the index into `tabs`, so that list must be in TabType
            // order: Weapon 0, Vehicle 1, Pet 2, Contruction 3.
            if (self) self->ChangeTab(static_cast<int>(type));
        });
    };
    tab(btnOpenWeaponTab, TabType::Weapon);
    tab(btnOpenVehicleTab, TabType::Vehicle);
    tab(btnOpenPetTab, TabType::Pet);
    tab(btnOpenContructTab, TabType::Contruction);
    if (engine::Button* b = btnClose.get()) b->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

void BagInventoryPanel::EnsureWeaponSlots(int target) {
    Tarnwick::GameManager* gm = Gm();
    EnsureCount(_slots, target, [&] { return gm ? gm->objectPool.GetSlotWp(slotParent.get()) : nullptr; });
}

void BagInventoryPanel::EnsureContructionSlots(int target) {
    Tarnwick::GameManager* gm = Gm();
    EnsureCount(_contructionSlots, target,
                [&] { return gm ? gm->objectPool.GetContructionSlot(contructionSlotParent.get()) : nullptr; });
}

void BagInventoryPanel::InitPetSlot() {
    Tarnwick::GameManager* gm = Gm();
    // Rows are built only while the list is empty, so a repeated SetInfor keeps the existing ones.
    if (!gm || !_petSlots.empty()) return;
    for (const RawPet& row : gm->data.rawPetData.rawPets) {
        engine::GameObject* go = gm->objectPool.GetSlotPet(petSlotParent.get());
        SlotPet* slot = go ? go->GetComponent<SlotPet>() : nullptr;
        if (!slot) {
            if (go) engine::Object::Destroy(go);
            return;
        }
        // Must be set before SetInfoSlot, which returns at once without a row. The slot keeps the
        // element's address, so rawPets must not be reallocated or replaced while the slots live.
        slot->rawPet = &row;
        _petSlots.emplace_back(slot);
        slot->SetInfoSlot();
    }
}

void BagInventoryPanel::InitVehicleSlot() {
    Tarnwick::GameManager* gm = Gm();
    if (!gm || !_slotVehicles.empty()) return;
    for (const RawVehicle& row : gm->data.rawVehicleData.rawVehicles) {
        engine::GameObject* go = gm->objectPool.GetSlotVehicle(vehicleSlotParent.get());
        SlotVehicle* slot = go ? go->GetComponent<SlotVehicle>() : nullptr;
        if (!slot) {
            if (go) engine::Object::Destroy(go);
            return;
        }
        // As with pets, the address of the table element is kept and must stay valid for the
        // slot's lifetime; it is also what GetSlotVehicle compares.
        slot->rawVehicle = &row;
        _slotVehicles.emplace_back(slot);
        slot->SetInfoSlot();
    }
}

void BagInventoryPanel::RefreshUI() {
    ::PlayerInventory* inventory = Tarnwick::SlotLinks::Inventory();
    // Without an inventory the grids keep what they last showed.
    if (!inventory) return;
    // Every weapon and construction gets a slot, so that one past the first grid can be worn.
    EnsureWeaponSlots(std::max(_defaultSlot, static_cast<int>(inventory->Weapon.size())));
    EnsureContructionSlots(std::max(_defaultSlot, static_cast<int>(inventory->contruction.size())));
    Fill(_slots, inventory->Weapon);
    Fill(_contructionSlots, inventory->contruction);
    // The marks follow the refreshed slots, not the ones before.
    CheckItemOnHand();
}

void BagInventoryPanel::ChangeTab(int tab) {
    // Ignores a tap on the open tab, and the range check keeps the indexing below within `tabs`.
    if (tab == currentlyActiveTab || tab < 0 || tab >= static_cast<int>(tabs.size())) return;
    Tarnwick::SlotLinks::PlayClick();
    for (const auto& t : tabs)
        if (t) t->SetActive(false);
    if (engine::GameObject* shown = tabs[static_cast<std::size_t>(tab)].get()) shown->SetActive(true);
    RefreshUI();
    currentlyActiveTab = tab;
}

void BagInventoryPanel::Close() {
    Tarnwick::SlotLinks::PlayClick();
    if (UIMainManager* ui = UIMainManager::Instance(); ui && ui->infoPanel) ui->infoPanel->ActiveButtonOutfit(true);
    Hide();
}

// Reads both hands of the player and shows the mark on slots holding either item. With no player
// both hands count as None, which clears the marks.
void BagInventoryPanel::CheckItemOnHand() {
    Tarnwick::pThirdPersonController* player = Tarnwick::SlotLinks::Player();
    const GlobalItemID left = player ? player->currItemLH : GlobalItemID::None;
    const GlobalItemID right = player ? player->currItemRH : GlobalItemID::None;
    for (const auto& ref : _slots) {
        WeaponSlot* slot = ref.get();
        if (!slot || !slot->Selected) continue;
        // The None test is needed because an empty slot and an empty hand both hold None and would
        // otherwise match, marking the empty slots.
        slot->Selected->SetActive(slot->itemID != GlobalItemID::None && (slot->itemID == left || slot->itemID == right));
    }
}

// Flashlights are tested first, so that answer wins over shield. An empty slot, or a missing
// manager, falls through to Weapon, which is why UnSelectGroup checks IsEmpty separately.
BagInventoryPanel::Group BagInventoryPanel::GroupOf(const WeaponSlot& slot) {
    if (Tarnwick::GameManager::isFL(slot.itemID)) return Group::FlashLight;
    Tarnwick::GameManager* gm = Gm();
    return gm && slot.itemID != GlobalItemID::None && gm->itemIsShield(slot.itemID) ? Group::Shield : Group::Weapon;
}

void BagInventoryPanel::UnSelectGroup(WeaponSlot* tapped, Group group) {
    if (!tapped) return;
    // The match is by item, not by slot, so `tapped` may lie outside this grid as long as the bag
    // shows the same item. In that case the bag's own slot for the item is unselected too, since
    // the loop below spares only the very slot tapped.
    const bool found = std::any_of(_slots.begin(), _slots.end(),
                                   [tapped](const engine::Ref<WeaponSlot>& s) { return s && s->itemID == tapped->itemID; });
    if (!found) return;
    for (const auto& ref : _slots) {
        WeaponSlot* slot = ref.get();
        if (slot && slot != tapped && !slot->IsEmpty() && GroupOf(*slot) == group) slot->UnSelectedItem();
    }
}

void BagInventoryPanel::UnSelectShield(WeaponSlot* tapped) { UnSelectGroup(tapped, Group::Shield); }
void BagInventoryPanel::UnSelectFlashLight(WeaponSlot* tapped) { UnSelectGroup(tapped, Group::FlashLight); }
void BagInventoryPanel::UnSelectWeapon(WeaponSlot* tapped) { UnSelectGroup(tapped, Group::Weapon); }

void BagInventoryPanel::CheckEquippedPetStartup() {
    // Needs the rows from InitPetSlot; before that the list is empty and nothing is equipped. Size
    // and element are read anew each round, so the walk holds even if the list grows during an
    // equip call.
    for (std::size_t i = 0; i < _petSlots.size(); ++i)
        if (SlotPet* slot = _petSlots[i].get()) slot->CheckStartupEquip();
}

void BagInventoryPanel::CheckEquippedVehicleStartup() {
    for (std::size_t i = 0; i < _slotVehicles.size(); ++i)
        if (SlotVehicle* slot = _slotVehicles[i].get()) slot->CheckStartupEquip();
}

SlotPet* BagInventoryPanel::GetSlotPet(const RawPet& row) {
    // Compares addresses, so `row` must be the element inside the game data; a copy with the same
    // PetType finds nothing.
    for (const auto& ref : _petSlots)
        if (ref && ref->rawPet == &row) return ref.get();
    return nullptr;
}

SlotVehicle* BagInventoryPanel::GetSlotVehicle(const RawVehicle& row) {
    for (const auto& ref : _slotVehicles)
        if (ref && ref->rawVehicle == &row) return ref.get();
    return nullptr;
}

// Adds the view unless the caller has, then compares the saved progress with the price: at a price
// of 3, progress 2 only redraws the row, while 3 or more unlocks and equips the pet and checks the
// cup bonus.
void BagInventoryPanel::CheckRewardPetComplete(SlotPet* slot, const RawPet& row, bool counted) {
    Tarnwick::PlayerProfiles* profile = Profile();
    Tarnwick::GameManager* gm = Gm();
    if (!profile || !gm) return;
    // The hub calls below may affect the row, so it is reached through the reference each time and
    // skipped at the end if it is gone.
    engine::Ref<SlotPet> keep(slot);
    if (!counted) profile->inventoryProfile.AddInfoRewardPet(row.PetType);
    if (profile->inventoryProfile.GetAddInfoRewardProgressPet(row.PetType) >= row.Price) {
        if (Tarnwick::GameController* hub = Tarnwick::GameController::Instance()) {
            hub->UnlockPet(row.PetType, keep.get());
            hub->EquipPet(row.PetType, keep.get(), false);
        }
        profile->playerCupBonusProfile.CheckForGrantingBonus_Pet(row.PetType, gm->data);
    }
    // Runs below the price as well, so that the view count on the row moves on with each video.
    if (SlotPet* s = keep.get()) s->CheckUnlock();
    RestartAdBreak();
}

// Follows the same steps as the pet version, against the vehicle's own progress, but puts the
// vehicle to use through GetVehicle after unlocking it.
void BagInventoryPanel::CheckRewardVehicleComplete(SlotVehicle* slot, const RawVehicle& row, bool counted) {
    Tarnwick::PlayerProfiles* profile = Profile();
    Tarnwick::GameManager* gm = Gm();
    if (!profile || !gm) return;
    engine::Ref<SlotVehicle> keep(slot);
    if (!counted) profile->inventoryProfile.AddInfoRewardVehicle(row.VehicleType);
    if (profile->inventoryProfile.GetAddInfoRewardProgressVehicle(row.VehicleType) >= row.Price) {
        if (Tarnwick::GameController* hub = Tarnwick::GameController::Instance()) {
            hub->UnlockVehicle(row.VehicleType, keep.get());
            hub->GetVehicle(row.VehicleType, keep.get());
        }
        profile->playerCupBonusProfile.CheckForGrantingBonus_Vehicle(row.VehicleType, gm->data);
    }
    if (SlotVehicle* s = keep.get()) s->CheckUnlock();
    RestartAdBreak();
}

void BagInventoryPanel::OnEnable() {
    if (listening_) return;
    // RefreshUI is overloaded, and the cast picks the form taking the event. OnDisable must pass
    // the same member pointer to remove this listener.
    Ostrel::Core::EventManager::Instance().AddListener<UpdateInventoryEvent>(
        this, static_cast<void (BagInventoryPanel::*)(UpdateInventoryEvent&)>(&BagInventoryPanel::RefreshUI));
    listening_ = true;
}

// Events raised while the panel is disabled are not seen; the RefreshUI in OnInAnimationStart
// catches up on them.
void BagInventoryPanel::OnDisable() {
    if (!listening_) return;
    Ostrel::Core::EventManager::Instance().RemoveListener<UpdateInventoryEvent>(
        this, static_cast<void (BagInventoryPanel::*)(UpdateInventoryEvent&)>(&BagInventoryPanel::RefreshUI));
    listening_ = false;
}

void BagInventoryPanel::OnInAnimationStart() {
    if (Tarnwick::CameraController* cams = Cameras()) cams->SwitchCameraShop();
    CheckItemOnHand();
    if (UIMainManager* ui = UIMainManager::Instance()) ui->CoverHud(true);
    RefreshUI();
}

// Undoes OnInAnimationStart: the third-person camera returns and the HUD is uncovered with the
// same flag it was covered with.
void BagInventoryPanel::OnOutAnimationStart() {
    if (Tarnwick::CameraController* cams = Cameras()) cams->SwitchThirdPersionCamera();
    if (UIMainManager* ui = UIMainManager::Instance()) ui->UncoverHud(true);
}
