#pragma once
// The level-up panel: shown with the game paused, it offers three stat buffs as cards; the first
// is free, the others cost a video each; Continue resumes the game.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAnimation.h"
#include "game/ui/LevelUpPanel/SlotLVBuff.h"
#include "packages/ui/BaseUI.h"

class LevelUpPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Button> ContinueBtn;
    std::vector<engine::Ref<SlotLVBuff>> Buffs;
    engine::Ref<engine::UiAnimation> Glory;
    std::vector<engine::Ref<engine::UiAnimation>> animationList;

    virtual void SetInfor();
    virtual void OnSelectBuff(::BuffStatsType type);
    void Close();
    void PlayAllAnim();
    void PauseAllAnim();
    // What an unattended run taps: a free card while none is taken, then Continue.
    engine::Button* AutoCloseButton();

    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
};
