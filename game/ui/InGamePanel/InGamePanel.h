#pragma once
// The head-up display. Only the current quick-bar slot is read here.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/InGamePanel/SlotCustom.h"

class InGamePanel : public engine::Component {
public:
    engine::Ref<Tarnwick::SlotCustom> currentSlot;
};
