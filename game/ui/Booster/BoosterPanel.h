#pragma once
// The booster panel. Stand-in: its set-up has the booster manager create the rows under its holder.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/Controllers/GameController.h"
#include "packages/ui/BaseUI.h"

class BoosterPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Transform> boosterSlotsHolder;

    virtual void SetInfo() {
        auto* hub = Tarnwick::GameController::Instance();
        if (hub && hub->_boosterManager) hub->_boosterManager->StartSettingUpBoosterSlots();
    }
};
