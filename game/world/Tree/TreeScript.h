#pragma once
// A tree on the map. Only the hit call of the hand hit box, recorded until the tree's work exists.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/Item/GlobalItemID.h"

class TreeScript : public engine::Component {
public:
    virtual void ReceiveDamage(GlobalItemID weapon, bool isPlayer) { hits.emplace_back(weapon, isPlayer); }
    std::vector<std::pair<GlobalItemID, bool>> hits;
};
