#pragma once
// One row of the outfit screen: picture, rarity frame, bonuses and cups, the lock and the count
// of rewarded views toward its price. Made once per outfit by the object pool and reused.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Data/Raw/RawOutfit.h"

class SlotOutfit : public engine::Component {
public:
    engine::Ref<engine::Button> slotButton;
    engine::Ref<engine::Image> frameSlot;
    engine::Ref<engine::Image> imgSkin;
    engine::Ref<engine::Text> txtCup;
    engine::Ref<engine::Text> txtAds;
    engine::Ref<engine::GameObject> iconLock;
    bool isUnlock = false;
    engine::Ref<engine::Text> AtkText;
    engine::Ref<engine::Text> HpText;
    RawOutfit rawOutfit;
    engine::Ref<engine::GameObject> imgFrameChoose;

    virtual void SetInfoSlot();
    virtual void CheckUnlock();
    // Equipped first, unlocked next, locked last.
    virtual void SetSibling();
    virtual void ClickButtonSlot(bool openCongratsPanel);
    virtual void OnRewardComplete(bool openCongratsPanel);

    void OnEnable() override;
};
