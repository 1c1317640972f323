#pragma once
// The crafting bench. Start-up part only: showing the saved bench level.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/Item/GlobalItemID.h"

class Craft_Bench : public engine::Component {
public:
    virtual void SetInfor() { ++SetInforCalls; }
    int SetInforCalls = 0;

    // Used by the player's extraction; recorded until the bench's work exists.
    engine::Ref<engine::Transform> extractPoint;
    virtual void Extract(GlobalItemID id) { extractRequests.push_back(id); }
    std::vector<GlobalItemID> extractRequests;
};

