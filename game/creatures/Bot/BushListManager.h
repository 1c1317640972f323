#pragma once
// The map's fruit bushes grouped by the campfire level of their part of the map.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BushScript;

class BushListManager : public engine::Component {
public:
    using List = std::vector<engine::Ref<BushScript>>;
    List Lv_0, Lv_1, Lv_2, Lv_3, Lv_4, Lv_5, Lv_6;

    void Awake() override;

    // A bush of `level` no bot has chosen, marked chosen; none when there is none.
    BushScript* GetRandomBush(int level);

protected:
    std::map<int, List*> _bushLevels;

private:
    std::vector<BushScript*> candidates_;
};
