#pragma once
// On the chest's animator object: the opening clip's event throws the chest's rewards.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ChestRewardOnMap;

class ChestAnimation : public engine::Component {
public:
    engine::Ref<ChestRewardOnMap> chestScript;

    void ActivateSpawnReward();
    bool OnMessage(std::string_view name) override;
};
