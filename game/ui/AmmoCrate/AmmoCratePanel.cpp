/*
 * Builds the ammunition rows once and keeps them current while the shop is open. SetInfo spawns a
 * row for each kind and binds the close button and the number keys. Inventory events and purchases
 * both lead to UpdateAllSlotsInfo, which recounts every row. Opening and closing also hide and
 * restore the shooting controls.
 */
#include "game/ui/AmmoCrate/AmmoCratePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/core/EventManager/EventManager.h"

void AmmoCratePanel::SetInfo() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    // Without a manager built_ stays false, so a later call can still build the rows. Once built,
    // a repeated call adds no second set of rows or listeners.
    if (!gm || built_) return;
    built_ = true;
    // A copy: the manager refills its list on every call.
    const std::vector<AmmoType> types = gm->GetAmmoTypes();
    for (AmmoType type : types) {
        engine::GameObject* go = ammoBuySlotPrefab ? engine::Instantiate(ammoBuySlotPrefab, slotHolder.get()) : nullptr;
        AmmoBuySlot* slot = go ? go->GetComponent<AmmoBuySlot>() : nullptr;
        if (!slot) continue;
        tempSlotRef = slot;
        slot->Init(type, gm->GetAmmoIncrementAmount(type), ToString(type), gm->GetAmmoSprite(type), this);
        spawnedSlots.emplace_back(slot);
    }
    engine::Ref<AmmoCratePanel> self(this);
    if (engine::Button* close = btnClose.get()) close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    for (int i = 0; i < kKeyedRows && i < static_cast<int>(spawnedSlots.size()); ++i) {
        engine::Ref<AmmoBuySlot> slot = spawnedSlots[static_cast<std::size_t>(i)];
        // Relies on the digit key codes being consecutive: i = 2 gives the key for 3.
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha1) + i);
        keys_.Bind(key, "Buy ammunition " + std::to_string(i + 1), [self, slot] {
            // The keys stay bound while the shop is hidden, so visibility is tested at each press.
            if (self && self->IsVisible() && slot) HudKeys::TapFirstShown({slot->btnBuy});
        });
    }
}

void AmmoCratePanel::UpdateAllSlotsInfo() {
    for (const auto& slot : spawnedSlots)
        if (slot) slot->SetInfo();
}

void AmmoCratePanel::OnInventoryChanged(UpdateInventoryEvent&) {
    // A hidden shop skips the recount, because OnInAnimationStart does it on opening.
    if (IsVisible()) UpdateAllSlotsInfo();
}

void AmmoCratePanel::OnEnable() {
    // The flag keeps repeated enabling from registering the listener twice, and OnDisable clears
    // it with the removal.
    if (listening_) return;
    Ostrel::Core::EventManager::Instance().AddListener<UpdateInventoryEvent>(this, &AmmoCratePanel::OnInventoryChanged);
    listening_ = true;
}

void AmmoCratePanel::OnDisable() {
    if (!listening_) return;
    Ostrel::Core::EventManager::Instance().RemoveListener<UpdateInventoryEvent>(this, &AmmoCratePanel::OnInventoryChanged);
    listening_ = false;
}

void AmmoCratePanel::OnDestroy() {
    // The bindings belong to this panel and are dropped before the base class tears down.
    keys_.UnbindAll();
    BaseUI::OnDestroy();
}

void AmmoCratePanel::OnInAnimationStart() {
    UpdateAllSlotsInfo();
    if (UIMainManager* root = UIMainManager::Instance(); root && root->shootPanel) root->shootPanel->Hide();
}

void AmmoCratePanel::OnOutAnimationStart() {
    UIMainManager* root = UIMainManager::Instance();
    if (!root) return;
    // The shooting controls return only if a gun is held at closing time, whatever was held on
    // opening.
    if (root->isHoldingGun() && root->shootPanel) root->shootPanel->Show();
    if (root->inGamePanel && root->inGamePanel->quickBarManager) root->inGamePanel->quickBarManager->CheckAllItemOnQuickBar();
}
