#pragma once
// The story popup shown over the start-skin choice.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "packages/ui/BaseUI.h"

class LineStoryPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Button> btnPlay;

    void Open();
    void Close();
    void SetInfo() { Open(); }
};
