#pragma once
// The head-up display: the quick bar, the capacity counter and the action buttons.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/player/Item/QuickBarManager.h"
#include "game/player/Item/SlotCustom.h"
#include "packages/ui/BaseUI.h"

class BulletCount;

class InGamePanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfo() {}
    engine::Ref<Tarnwick::SlotCustom> currentSlot;
    // The loot button: the player shows it exactly while an item is highlighted.
    engine::Ref<engine::Button> btnLoot;

    // ---- Quick bar ----
    engine::Ref<Tarnwick::QuickBarManager> quickBarManager;
    engine::Ref<::BulletCount> BulletCount;
    // The capacity text.
    engine::Ref<engine::Text> slotNumber;
    engine::Color fullSlotColor = engine::Color(1.f, 0.3f, 0.25f, 1.f);

    // The slot with that index becomes current and is sent Select, the others UnSelected.
    void Switch(int index);
    // The same without Select (the slot selects itself).
    void SelectSlot(int index);
    // Every used slot of the id (flashlights excepted) shows the inventory's stack again.
    void UpdateQuantitySlot(GlobalItemID id);
    // The inventory's units over its capacity, in the full colour while full.
    void UpdateText();

    // ---- Action buttons (recorded until the display's own work replaces them) ----
    virtual void ActivateButton() {
        ++activateButtonCalls;
        HandleData();
    }
    virtual void HandleData() { ++handleDataCalls; }
    virtual void PlayUpgradeEffect() { ++upgradeEffectCalls; }
    int activateButtonCalls = 0;
    int handleDataCalls = 0;
    int upgradeEffectCalls = 0;
    // Shown by the player's sight while a lost child can be rescued.
    engine::Ref<engine::Button> btnRecuse;
};
