#pragma once
// The booster screen. Not built yet beyond its set-up, which has the booster manager create the
// rows under its holder; opening and closing are empty.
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
    // Whether the screen itself exists to be opened; until it does, its menu button stays hidden.
    virtual bool HasScreen() const { return false; }
    virtual void OpenBoosterPanel() {}
    virtual void CloseBoosterPanel() {}
};
