#pragma once
// Chests on the map. Start-up part only.
#include "engine/core/Component.h"

class ChestOnMapManager : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;
    // The highest wall group whose chests may show; the campfire sets it to its level.
    int maxWallGroupLv = 0;
};

