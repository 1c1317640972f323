#pragma once
// One reward tile of the ad-break panel: an item and its amount, marked taken or current.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/ScriptData/Sprite.h"

class SlotBonusReward : public engine::Component {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtAward;
    engine::Ref<engine::UiAnimation> iconAnim;
    engine::Ref<engine::GameObject> check;
    engine::Ref<engine::GameObject> arrow;
    int award = 0;
    ::GlobalItemID awardItemID = ::GlobalItemID::None;

    virtual void SetupSlot(const Sprite& icon, int amount, ::GlobalItemID id);
    // Drops the award beside the player, to be picked up.
    virtual void GetReward();
    void SetMove(bool play);
};
