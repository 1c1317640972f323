#pragma once
// The head-up display. Only the current quick-bar slot is read here.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/ui/InGamePanel/SlotCustom.h"

class InGamePanel : public engine::Component {
public:
    engine::Ref<Tarnwick::SlotCustom> currentSlot;

    // Shown by the player's sight while a lost child can be rescued.
    engine::Ref<engine::Button> btnRecuse;
};
