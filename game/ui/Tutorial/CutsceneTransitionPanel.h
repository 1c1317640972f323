#pragma once
// The full-screen cover of cutscenes. Stand-in: the cover is up on the next frame, and the
// confirmation comes from a routine, never from inside the caller.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/core/Controllers/GameController.h"
#include "packages/ui/BaseUI.h"

class CutsceneTransitionPanel : public Ostrel::UI::BaseUI {
public:
    bool coverShown = false;
    int startCalls = 0, finishCalls = 0;

    virtual void StartTransition() {
        ++startCalls;
        coverShown = true;
        if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
        StartCoroutine(ConfirmNextFrame());
    }
    virtual void FinishTransition(bool /*unused*/ = false) {
        ++finishCalls;
        coverShown = false;
    }

private:
    engine::Routine ConfirmNextFrame() {
        co_await engine::NextFrame{};
        auto* hub = Tarnwick::GameController::Instance();
        if (hub && hub->_cutsceneController) hub->_cutsceneController->ConfirmScreenIsCovered();
    }
};
