#pragma once
// The full-screen black cover of cutscenes. When the cover has faded in, the cutscene controller
// hears that the screen is covered: once per StartTransition, and never from inside that call
// (the controller is still in the middle of its own step). A cover without an animated element
// confirms on the next frame.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "packages/ui/BaseUI.h"

class CutsceneTransitionPanel : public Ostrel::UI::BaseUI {
public:
    virtual void StartTransition();
    virtual void FinishTransition(bool turnOnUI = false);
    void OnInAnimationFinish() override;

private:
    void Confirm();
    engine::Routine ConfirmNextFrame();
    bool awaitingConfirm_ = false;
    engine::Coroutine nextFrame_;
};
