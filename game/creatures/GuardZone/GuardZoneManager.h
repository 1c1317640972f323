#pragma once
// The guard zones grouped by campfire level, for the map's authoring; nothing reads it in play.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GuardZone;

class GuardZoneManager : public engine::Component {
public:
    using ZoneList = std::vector<engine::Ref<GuardZone>>;
    ZoneList Lv_0, Lv_1, Lv_2, Lv_3, Lv_4, Lv_5, Lv_6;
    std::map<int, ZoneList*> _guardLevels;

    void Awake() override;
    // The authoring action: every zone of the scene into the list of its level (None skipped).
    // Returns the number of zones found.
    int CollectZones();
};
