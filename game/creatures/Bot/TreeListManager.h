#pragma once
// The map's trees grouped by the campfire level of their part of the map. Sets every tree up at
// scene start, and offers the bots a tree of a level.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TreeScript;

class TreeListManager : public engine::Component {
public:
    using List = std::vector<engine::Ref<TreeScript>>;
    List Lv_0, Lv_1, Lv_2, Lv_3, Lv_4, Lv_5, Lv_6;

    void Awake() override;
    void Start() override;

    // A standing tree of `level` no bot has chosen, drawn among those within `priorityRadius` of
    // the player when there are any; marked chosen. None when the level offers none.
    TreeScript* GetRandomTree(int level, float priorityRadius);

protected:
    std::array<List*, 7> _treeLevels{};

private:
    std::vector<TreeScript*> candidates_, near_;
};
