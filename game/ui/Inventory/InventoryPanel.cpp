/*
 * Fills a grid with one slot per inventory stack, marks what the player holds and grants extra
 * capacity through a rewarded ad. SetInfo binds the buttons, and from then on clicks reach the
 * methods through the listeners Bind adds. RefreshUI is the centre: it sizes the grid, copies the
 * stacks into the slots and then redoes the marks, and it also runs on UpdateInventoryEvent
 * between OnEnable and OnDisable. The inventory, player and managers are looked up at each use and
 * may be null, in which case defaults are shown or the step is skipped.
 */
#include "game/ui/Inventory/InventoryPanel.h"

#include <algorithm>
#include <fmt/format.h>

#include "game/core/Event/UpdateInventoryEvent.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Camera/CameraController.h"
#include "game/player/Item/UI/InventorySlot.h"
#include "game/player/Item/UI/SlotLinks.h"
#include "packages/ads/AdManager.h"
#include "packages/core/EventManager/EventManager.h"

namespace {
using Tarnwick::InventorySlot;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
// Adds a listener on every call and replaces none, so binding a button twice would run its action
// twice per click. The handler tests its ref at click time, not at bind time.
void Bind(const engine::Ref<engine::Button>& button, engine::Ref<InventoryPanel> self, void (InventoryPanel::*action)()) {
    if (engine::Button* b = button.get()) b->onClick.AddListener([self, action] {
        if (self) (self.get()->*action)();
    });
}
Tarnwick::CameraController* Cameras() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    return hub ? hub->CameraController_.get() : nullptr;
}
}  // namespace

void InventoryPanel::SetInfo() {
    EnsureSlotCount(kSlots);
    RefreshUI();
    // The grid is refreshed on each call, but the buttons are bound on the first one only. Without
    // this flag a second call would make one tap on btnUnlock ask for two ads.
    if (bound_) return;
    bound_ = true;
    engine::Ref<InventoryPanel> self(this);
    Bind(btnClose, self, &InventoryPanel::Close);
    Bind(btnUnlock, self, &InventoryPanel::UnlockSlot);
    Bind(CloseUnlockBackPack, self, &InventoryPanel::CloseUnlockPanel);
    Bind(plusSlot, self, &InventoryPanel::OpenUnlockPanel);
}

// Grows or shrinks the grid to `target`, but may stop short of it when a slot cannot be made, so
// callers loop over _slots.size() and not over the target.
void InventoryPanel::EnsureSlotCount(int target) {
    // Empty refs go first, so that the size counts usable slots and the shrinking loop can
    // dereference back().
    std::erase_if(_slots, [](const engine::Ref<InventorySlot>& s) { return !s; });
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    while (static_cast<int>(_slots.size()) < target) {
        engine::GameObject* go = gm ? gm->objectPool.GetSlotInventory(_slotParent.get()) : nullptr;
        InventorySlot* slot = go ? go->GetComponent<InventorySlot>() : nullptr;
        if (!slot) {
            // An object without the slot component is destroyed, or it would stay under
            // _slotParent with nothing tracking it. Returning also ends a loop whose size would no
            // longer grow.
            if (go) engine::Object::Destroy(go);
            return;  // the pool reported the missing template
        }
        slot->isWeapon = false;
        _slots.emplace_back(slot);
    }
    while (static_cast<int>(_slots.size()) > target) {
        // The object is destroyed before pop_back drops the ref that leads to it. With 30 slots
        // and a target of 24, the last six go and the first 24 keep their places.
        engine::Object::Destroy(_slots.back()->gameObject());
        _slots.pop_back();
    }
}

void InventoryPanel::RefreshUI() {
    ::PlayerInventory* inventory = Tarnwick::SlotLinks::Inventory();
    const int stacks = inventory ? static_cast<int>(inventory->Inventory.size()) : 0;
    // With 5 stacks the target is 24 and the last 19 slots are cleared; with 30 stacks it is 30.
    // Slot i shows stack i, so the order of the list is the order on screen.
    EnsureSlotCount(std::max(kSlots, stacks));
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        InventorySlot* slot = _slots[i].get();
        const auto* item = inventory && i < inventory->Inventory.size() ? inventory->Inventory[i].get() : nullptr;
        if (item)
            slot->SetInfor(*item);
        else
            slot->ClearInfor();
    }
    // The marks follow the refreshed slots, not the ones before.
    CheckItemOnHand();
}

void InventoryPanel::Close() {
    Tarnwick::SlotLinks::PlayClick();
    if (UIMainManager* ui = UIMainManager::Instance(); ui && ui->infoPanel) ui->infoPanel->ActiveButtonOutfit(true);
    Hide();
}

// Marks by item id and not by slot, so two stacks of the held item are both marked. Without a
// player both hands count as None and the marks go off.
void InventoryPanel::CheckItemOnHand() {
    Tarnwick::pThirdPersonController* player = Tarnwick::SlotLinks::Player();
    const GlobalItemID left = player ? player->currItemLH : GlobalItemID::None;
    const GlobalItemID right = player ? player->currItemRH : GlobalItemID::None;
    for (const auto& ref : _slots) {
        InventorySlot* slot = ref.get();
        if (!slot || !slot->Selected) continue;
        // The None test keeps an empty hand from matching slots whose id is None.
        const bool held = slot->itemID != GlobalItemID::None && (slot->itemID == left || slot->itemID == right);
        slot->Selected->SetActive(held);
    }
}

void InventoryPanel::UnSelectSlot(InventorySlot* tapped) {
    if (!tapped) return;
    // The match is by item id, while the loop below spares a slot by pointer. An item that is not
    // in this grid changes nothing; another stack of the tapped item is unmarked like the rest.
    const bool found = std::any_of(_slots.begin(), _slots.end(),
                                   [tapped](const engine::Ref<InventorySlot>& s) { return s && s->itemID == tapped->itemID; });
    if (!found) return;
    for (const auto& ref : _slots)
        if (InventorySlot* slot = ref.get(); slot && slot != tapped) slot->UnSelectedItem();
}

void InventoryPanel::WriteOffer() {
    ::PlayerInventory* inventory = Tarnwick::SlotLinks::Inventory();
    const int capacity = inventory ? inventory->MaxSlot() : 0;
    SetText(before, fmt::format("Slot:{}", capacity));
    // The 2 is a literal here, so it has to agree with what AddBonusSlot adds. A capacity of 10
    // reads "Slot:10" and "12".
    SetText(after, fmt::format("{}", capacity + 2));
}

void InventoryPanel::WriteCapacity() {
    ::PlayerInventory* inventory = Tarnwick::SlotLinks::Inventory();
    SetText(textSlot, "(" + (inventory ? inventory->CurrerntSlot() : std::string("0/0")) + ")");
}

void InventoryPanel::OpenUnlockPanel() {
    if (UnlockBackpack) UnlockBackpack->SetActive(true);
    WriteOffer();
}

void InventoryPanel::CloseUnlockPanel() {
    if (UnlockBackpack) UnlockBackpack->SetActive(false);
}

void InventoryPanel::UnlockSlot() {
    Vantor::Ads::AdManager* ads = Vantor::Ads::AdManager::Instance();
    if (!ads) return;
    engine::Ref<InventoryPanel> self(this);
    // The bonus is added in the callback handed to Show and not by the tap itself. The callback
    // looks the inventory up again, since it may differ from the one at the time of the tap.
    ads->Show(Vantor::Ads::AdsType::Rewarded,
              [self] {
                  if (!self) return;
                  if (::PlayerInventory* inventory = Tarnwick::SlotLinks::Inventory()) inventory->AddBonusSlot();
                  // Both texts are copies of the capacity, so both are written again after it
                  // changes.
                  self->WriteOffer();
                  self->WriteCapacity();
              },
              "");
}

void InventoryPanel::OnEnable() {
    if (listening_) return;
    // RefreshUI is overloaded, and the cast picks the version that takes the event. OnDisable
    // names the same one, so that the removal matches this registration.
    Ostrel::Core::EventManager::Instance().AddListener<UpdateInventoryEvent>(
        this, static_cast<void (InventoryPanel::*)(UpdateInventoryEvent&)>(&InventoryPanel::RefreshUI));
    listening_ = true;
}

void InventoryPanel::OnDisable() {
    if (!listening_) return;
    Ostrel::Core::EventManager::Instance().RemoveListener<UpdateInventoryEvent>(
        this, static_cast<void (InventoryPanel::*)(UpdateInventoryEvent&)>(&InventoryPanel::RefreshUI));
    listening_ = false;
}

void InventoryPanel::OnInAnimationStart() {
    if (Tarnwick::CameraController* cams = Cameras()) cams->SwitchCameraShop();
    if (UIMainManager* ui = UIMainManager::Instance()) ui->CoverHud(true);
    // Closes an offer left open the last time, so the screen starts on the grid.
    CloseUnlockPanel();
    WriteCapacity();
    CheckItemOnHand();
    RefreshUI();
}

// Undoes the camera switch and the HUD cover made in OnInAnimationStart; a change to one needs its
// counterpart in the other.
void InventoryPanel::OnOutAnimationStart() {
    if (Tarnwick::CameraController* cams = Cameras()) cams->SwitchThirdPersionCamera();
    if (UIMainManager* ui = UIMainManager::Instance()) ui->UncoverHud(true);
}
