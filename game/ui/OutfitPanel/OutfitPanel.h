#pragma once
// The outfit screen: one row per outfit of the table; an owned row equips, a locked row plays a
// rewarded video that counts toward its price. Shows the player's level and experience.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/OutfitPanel/SlotOutfit.h"
#include "packages/ui/BaseUI.h"

class OutfitPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Transform> contentOutfit;
    engine::Ref<engine::Text> Level_txt;
    engine::Ref<engine::Text> Exp_txt;
    engine::Ref<engine::Image> Exp_fill;
    engine::Tween expTween;

    virtual void SetInfo();
    virtual void Open() { Show(); }
    virtual void Close();
    virtual void UpdateExpBar();
    void InitOutfitSlots();
    void RefreshOutfitSlots();
    void SetFrameChooseOutfit(SlotOutfit* slot);
    virtual void CheckRewardOutfitComplete(const RawOutfit& row);

    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
    void OnDestroy() override;
};
