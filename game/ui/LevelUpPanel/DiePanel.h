#pragma once
// The death panel: shown a second after the player falls, with the game paused; it shows the day
// reached and offers a replay or a revive for a video.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/ui/BaseUI.h"

class DiePanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::GameObject> RedWarning;
    engine::Ref<engine::Button> ReviveBtn;
    engine::Ref<engine::Button> ReplayBtn;
    engine::Ref<engine::Text> DayReplay;

    virtual void SetInfor();
    virtual void Replay();
    virtual void Revive();

    void OnInAnimationStart() override;

private:
    // Counts the panel's openings: a video answering after its panel closed grants nothing.
    int opening_ = 0;
};
