#pragma once
// A notice that hides itself 2 s after it shows; a second call while it is up does not extend it.
#include "engine/routine/Routine.h"
#include "packages/ui/BaseUI.h"

class NotEnoughMoneyPanel : public Ostrel::UI::BaseUI {
public:
    float showSeconds = 2;

    virtual void SetInfo();

private:
    engine::Routine HideLater();
};
