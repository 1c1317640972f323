#pragma once
// One avatar button of the start-skin choice.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

struct SelectAvaBtn {
    bool isSelected = false;
    engine::Ref<engine::GameObject> select;
    engine::Ref<engine::Image> SpriteBtn;

    void SetState();
};
