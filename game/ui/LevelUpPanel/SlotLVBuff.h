/*
 * Keeps a buff type and its value next to the widgets that present them, with a pointer back to
 * the panel that owns the card. A new card is selectable and holds no buff, so SetType has to
 * supply a row before it means anything.
 */
#pragma once
// One card of the level-up panel: a stat buff taken for free (the first choice) or for a video.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"
#include "game/core/Data/Raw/RawLvBuff.h"

// Declared ahead only, since this header names the panel just through a pointer and a Ref.
class LevelUpPanel;

class SlotLVBuff : public engine::Component {
public:
    engine::Ref<engine::Image> BtnBuff;
    engine::Ref<engine::Button> selectBtn;
    engine::Ref<engine::Text> StateText;
    engine::Ref<engine::GameObject> IconAdd;
    engine::Ref<engine::GameObject> Tick;
    bool canSelect = true;
    int buffValue = 0;
    engine::Ref<engine::Image> iconBuff;
    ::BuffStatsType Type = ::BuffStatsType::None;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::UiAnimation> adsButtonAnimation;
    engine::Ref<LevelUpPanel> panel;

    virtual void SetInfor(LevelUpPanel* owner);
    virtual void SetType(const RawLvBuff& row);
    virtual void SetState(bool canSelect_);
    virtual void SelectBtn();
    virtual void Buff();

private:
    void Taken();
    void RewindAdsAnimation();
};
