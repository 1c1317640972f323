#pragma once
// A treasure-chest claim popup with a plain and a doubled (video) claim. Nothing opens it.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/ui/BaseUI.h"

class TreasureChestPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Text> textGold;
    engine::Ref<engine::Button> claimX1;
    engine::Ref<engine::Button> claimX2;

    virtual void SetInfo();
    void Open() { Show(); }
    void Close() { Hide(); }
    void SetupGold() {}
};
