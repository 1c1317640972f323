#pragma once
// The small popup after a Christmas trade: the item received.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ScriptData/Sprite.h"
#include "packages/ui/BaseUI.h"

class TraddingSucessPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> Close;

    virtual void SetInfor();
    void SetUp(const Sprite& sprite);

private:
    bool bound_ = false;
};
