/*
 * Runs the root of the scene's interface: it watches the network on each frame, fills panels with
 * their data and shows or hides them in groups. The group methods pair up: TurnOffAllPopups with
 * RestoreUIAfterCutscene, and the lighter CoverHud with UncoverHud, which deal just with the
 * head-up display and the stick. UncoverHud does nothing while cutsceneIsRunning is set, whereas
 * RestoreUIAfterCutscene has no such test. SetInfo and Update fetch panels through Panel, which
 * logs a missing one once; the group methods skip it silently.
 */
#include "game/ui/UIMainManager/UIMainManager.h"

#include "engine/core/GameObject.h"
#include "engine/services/NetworkReachability.h"
#include "game/core/Controllers/GameController.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "packages/ads/AdManager.h"

// A missing link on the way to the flag reads as no gun, so callers then leave the shoot panel
// alone.
bool UIMainManager::isHoldingGun() const {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    return hub && hub->_pThirdPersonController && hub->_pThirdPersonController->holdingGun;
}

void UIMainManager::Start() {
    if (Vantor::Ads::AdManager* ads = Vantor::Ads::AdManager::Instance())
        ads->Show(Vantor::Ads::AdsType::Banner, nullptr, "");
}

void UIMainManager::Update() {
    // Runs whatever the time scale: the popup also shows while the game is paused.
    NetworkErrorPanel* popup = Panel(networkErrorPanel, "network popup");
    // Panel logs a missing popup once, so asking on each frame doesn't flood the log.
    if (!popup) return;
    // The call repeats each frame: SetShow does nothing once the popup is marked active, and
    // SetHide nothing unless it is visible.
    if (!engine::NetworkReachability::IsReachable())
        popup->SetShow();
    else
        popup->SetHide();
}

void UIMainManager::SetInfo() {
    if (auto* p = Panel(inGamePanel, "head-up display")) p->SetInfo();
    if (auto* p = Panel(selectSkinPanel, "skin-select panel")) p->SetInfo();
    if (auto* p = Panel(infoPanel, "top bar")) p->SetInfo();
    if (auto* p = Panel(outfitPanel, "outfit panel")) p->SetInfo();
    if (auto* p = Panel(inventoryPanel, "inventory panel")) p->SetInfo();
    if (auto* p = Panel(adsBonusRewardPanel, "ad-break popup")) p->SetInfo();
    if (auto* p = Panel(settingPanel, "settings panel")) p->SetInfo();
    if (auto* p = Panel(bagPanel, "bag panel")) p->SetInfor();
    if (auto* p = Panel(craftPanel, "craft panel")) p->SetInfor();
    if (auto* p = Panel(ammoCratePanel, "ammunition-crate panel")) p->SetInfo();
    if (auto* p = Panel(levelUpPanel, "level-up panel")) p->SetInfor();
    if (auto* p = Panel(diePanel, "death panel")) p->SetInfor();
    if (auto* p = Panel(boosterPanel, "booster panel")) p->SetInfo();
    if (auto* p = Panel(congratPanel, "congratulation panel")) p->SetInfo();
    if (auto* p = Panel(addHungerPanel, "add-hunger panel")) p->SetInfo();
    if (auto* p = Panel(noelEventPanel, "Christmas trading panel")) p->SetInfor();
    if (auto* p = Panel(traddingSucessPanel, "trade-success panel")) p->SetInfor();
}

void UIMainManager::JoyStick(bool isShow) {
    if (engine::Joystick* stick = joystickMove.get()) stick->gameObject()->SetActive(isShow);
    if (Tarnwick::TouchField* field = TouchField_.get()) field->gameObject()->SetActive(isShow);
}

// TutorialPanel waits on this answer, and the tutorial itself counts, so one opened while another
// shows waits for that to close. The warning banners, the head-up display and the death panel
// don't count.
bool UIMainManager::IsAnyPopupActive() {
    if (Visible(networkErrorPanel.get())) return true;
    if (Visible(adsBonusRewardPanel.get())) return true;
    if (Visible(selectSkinPanel.get())) return true;
    if (Visible(outfitPanel.get())) return true;
    if (Visible(settingPanel.get())) return true;
    if (Visible(inventoryPanel.get())) return true;
    if (Visible(bagPanel.get())) return true;
    if (Visible(craftPanel.get())) return true;
    if (Visible(tutorialPanel.get())) return true;
    if (Visible(ratingPanel.get())) return true;
    if (Visible(ammoCratePanel.get())) return true;
    if (Visible(boosterPanel.get())) return true;
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    // This flag counts as an open popup even when ratingPanel isn't visible.
    if (hub && hub->ratingManager && hub->ratingManager->Prepareing) return true;
    if (Visible(levelUpPanel.get())) return true;
    if (Visible(addHungerPanel.get())) return true;
    if (Visible(noelEventPanel.get())) return true;
    if (Visible(traddingSucessPanel.get())) return true;
    return false;
}

void UIMainManager::TurnOffAllPopups(bool adsRewardMode) {
    if (auto* p = networkErrorPanel.get()) p->Hide();
    if (auto* p = shootPanel.get()) p->Hide();
    // In ads reward mode the ad-break popup itself stays up.
    if (!adsRewardMode)
        if (auto* p = adsBonusRewardPanel.get()) p->Hide();
    if (auto* p = selectSkinPanel.get()) p->Hide();
    if (auto* p = outfitPanel.get()) p->Hide();
    if (auto* p = settingPanel.get()) p->Hide();
    if (auto* p = inventoryPanel.get()) p->Hide();
    if (auto* p = bagPanel.get()) p->Hide();
    if (auto* p = inGamePanel.get()) p->Hide();
    if (auto* p = infoPanel.get()) p->Hide();
    if (auto* p = indicatorPanel.get()) p->Hide();
    if (auto* p = craftPanel.get()) p->Hide();
    if (auto* p = ammoCratePanel.get()) p->Hide();
    // StopWarning(false) ends in AltHide, which brings back the warning of a survivor marked
    // hungry, so the hunger warning has to be stopped after it. Passing true there keeps the mark
    // for RestoreUIAfterCutscene.
    if (auto* p = warningPanel.get()) p->StopWarning(false);
    if (auto* p = hungryWarningPanel.get()) p->StopHungryWarning(true);
    if (auto* p = boosterPanel.get()) p->CloseBoosterPanel();
    if (auto* p = addHungerPanel.get()) p->CloseAddHungerPanel();
    if (auto* p = ratingPanel.get()) p->Hide();
    if (auto* stick = joystickMove.get()) stick->Reset();
    if (auto* p = congratPanel.get()) p->Hide();
    JoyStick(false);
}

void UIMainManager::RestoreUIAfterCutscene() {
    if (auto* p = inGamePanel.get()) p->Show();
    if (auto* p = infoPanel.get()) p->Show();
    if (auto* p = indicatorPanel.get()) p->Show();
    if (isHoldingGun())
        if (auto* p = shootPanel.get()) p->Show();
    // Shows nothing unless the survivor is still marked hungry.
    if (auto* p = hungryWarningPanel.get()) p->ShowHungryWarning(true);
    JoyStick(true);
}

void UIMainManager::CoverHud(bool keepJoystick) {
    // Runs in both modes: a stick left shown by keepJoystick is reset too.
    if (auto* stick = joystickMove.get()) stick->Reset();
    if (!keepJoystick) JoyStick(false);
    if (auto* p = inGamePanel.get()) p->Hide();
    if (auto* p = infoPanel.get()) p->Hide();
    if (auto* p = shootPanel.get()) p->Hide();
    if (auto* p = indicatorPanel.get()) p->Hide();
}

void UIMainManager::UncoverHud(bool keepJoystick) {
    if (cutsceneIsRunning) return;
    // A panel closed under the death or level-up screen leaves the display to that screen (whose
    // own hide comes after it is marked hidden, so it still restores the display).
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    // Each link is tested before the next is read; a missing one counts as not dead.
    if (hub && hub->_pThirdPersonController && hub->_pThirdPersonController->_pThirdPersonAction &&
        hub->_pThirdPersonController->_pThirdPersonAction->_IsDie)
        return;
    if (Visible(levelUpPanel.get())) return;
    if (!keepJoystick) JoyStick(true);
    if (auto* p = inGamePanel.get()) p->Show();
    if (auto* p = infoPanel.get()) p->Show();
    if (auto* p = indicatorPanel.get()) p->Show();
    // The gun flag is read on uncovering, not remembered from CoverHud, as it may have changed
    // meanwhile.
    if (isHoldingGun())
        if (auto* p = shootPanel.get()) p->Show();
}
