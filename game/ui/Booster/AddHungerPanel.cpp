/*
 * Offers a rewarded video in exchange for food. SetInfo wires the two buttons, and a completed
 * video feeds the player, switches off the hunger ad button on the info panel and hides the popup.
 */
#include "game/ui/Booster/AddHungerPanel.h"

#include "game/core/Controllers/GameController.h"
#include "game/player/Elements/PlayerElements.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/ads/AdManager.h"

void AddHungerPanel::SetInfo() {
    engine::Ref<AddHungerPanel> self(this);
    if (engine::Button* watch = btnWatchAds.get()) {
        // Clearing first lets SetInfo run again without one tap asking for two videos.
        watch->onClick.RemoveAllListeners();
        watch->onClick.AddListener([self] {
            if (self) self->WatchAdsToAddHunger();
        });
    }
    if (engine::Button* close = btnClose.get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([self] {
            if (self) self->CloseAddHungerPanel();
        });
    }
}

void AddHungerPanel::WatchAdsToAddHunger() {
    Vantor::Ads::AdManager* ads = Vantor::Ads::AdManager::Instance();
    if (!ads) return;
    // The answer may come after the popup is gone, so the callback holds a reference and tests it.
    engine::Ref<AddHungerPanel> self(this);
    ads->ShowRewardedVideo(
        [self] {
            if (self) self->OnRewardComplete();
        },
        nullptr, "watch_ads_when_hungry");
}

void AddHungerPanel::OnRewardComplete() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    if (hub && hub->_pThirdPersonController)
        if (Tarnwick::PlayerElements* elements = hub->_pThirdPersonController->playerElements.get()) elements->AddHunger();
    if (UIMainManager* root = UIMainManager::Instance())
        if (InfoPanel* info = root->infoPanel.get()) info->ChangeAdsHungerButtonStatus(false);
    // Hides the popup even when there was no player to feed.
    Hide();
}
