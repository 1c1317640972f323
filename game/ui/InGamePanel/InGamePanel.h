#pragma once
// The head-up display. Only the current quick-bar slot is read here.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/ui/InGamePanel/SlotCustom.h"
#include "packages/ui/BaseUI.h"

class InGamePanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfo() {}
    engine::Ref<Tarnwick::SlotCustom> currentSlot;

    // The loot button: the player shows it exactly while an item is highlighted.
    engine::Ref<engine::Button> btnLoot;
    // Re-evaluates the context buttons (return item, Fire, ...).
    virtual void ActivateButton() { ++activateButtonCalls; }
    int activateButtonCalls = 0;
    // Shown by the player's sight while a lost child can be rescued.
    engine::Ref<engine::Button> btnRecuse;
};
