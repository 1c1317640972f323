#include "game/ui/Tutorial/CutsceneTransitionPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/Controllers/CutsceneController.h"
#include "game/core/Controllers/GameController.h"

void CutsceneTransitionPanel::StartTransition() {
    awaitingConfirm_ = true;
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    Ostrel::UI::UIPanel* panel = UiElement();
    // Showing, or coming back from a hide: the fade in's end confirms. Already fully shown, or
    // nothing to animate: no fade will end, so the next frame does.
    const bool fadeWillEnd = panel && (!panel->isVisible || panel->cShow);
    if (panel) Show();
    if (!fadeWillEnd) {
        if (nextFrame_) StopCoroutine(nextFrame_);
        nextFrame_ = StartCoroutine(ConfirmNextFrame());
    }
}

void CutsceneTransitionPanel::FinishTransition(bool /*turnOnUI*/) { Hide(); }

void CutsceneTransitionPanel::OnInAnimationFinish() { Confirm(); }

engine::Routine CutsceneTransitionPanel::ConfirmNextFrame() {
    co_await engine::NextFrame{};
    nextFrame_ = {};
    Confirm();
}

void CutsceneTransitionPanel::Confirm() {
    if (!awaitingConfirm_) return;
    awaitingConfirm_ = false;
    auto* hub = Tarnwick::GameController::Instance();
    if (hub && hub->_cutsceneController) hub->_cutsceneController->ConfirmScreenIsCovered();
}
