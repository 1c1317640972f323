#pragma once
// The outfit screen. Not built yet: the operations the UI root, the top bar and the level call;
// the experience-bar call is recorded. The scene leaves its reference empty until it is built.
#include "game/core/Data/Raw/RawOutfit.h"
#include "packages/ui/BaseUI.h"

class OutfitPanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfo() {}
    virtual void Open() {}
    virtual void UpdateExpBar() { ++updateExpBarCalls; }
    int updateExpBarCalls = 0;
    // Counts a rewarded view of an outfit and finishes it at the price.
    virtual void CheckRewardOutfitComplete(const RawOutfit&) {}
};
