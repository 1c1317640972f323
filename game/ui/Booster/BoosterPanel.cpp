/*
 * Has the booster manager set up the slots and covers the HUD from the start of the show animation
 * until the start of the hide animation.
 */
#include "game/ui/Booster/BoosterPanel.h"

#include "game/core/Booster/BoosterManager.h"
#include "game/core/Controllers/GameController.h"
#include "game/ui/UIMainManager/UIMainManager.h"

void BoosterPanel::SetInfo() {
    auto* hub = Tarnwick::GameController::Instance();
    if (hub && hub->_boosterManager) hub->_boosterManager->StartSettingUpBoosterSlots();
    // Slot set-up is requested on each call, but the close listener is added once, as a second
    // would close twice per click.
    if (engine::Button* close = btnClose.get(); close && !closeBound_) {
        engine::Ref<BoosterPanel> self(this);
        close->onClick.AddListener([self] {
            if (self) self->CloseBoosterPanel();
        });
        closeBound_ = true;
    }
}

void BoosterPanel::OnInAnimationStart() {
    if (UIMainManager* root = UIMainManager::Instance()) root->CoverHud(false);
}

void BoosterPanel::OnOutAnimationStart() {
    if (UIMainManager* root = UIMainManager::Instance()) root->UncoverHud(false);
}
