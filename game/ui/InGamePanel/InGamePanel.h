#pragma once
// The head-up display. Only the current quick-bar slot is read here.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/InGamePanel/SlotCustom.h"
#include "packages/ui/BaseUI.h"

class InGamePanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfo() {}
    engine::Ref<Tarnwick::SlotCustom> currentSlot;
};
