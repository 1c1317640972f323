#pragma once
// A story panel whose close marks the story as viewed. Nothing opens it.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "packages/ui/BaseUI.h"

class StorylinePanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Button> closeBtn;

    void SetInfo();
};
