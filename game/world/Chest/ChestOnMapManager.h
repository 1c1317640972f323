#pragma once
// Chests on the map. Start-up part only.
#include "engine/core/Component.h"

class ChestOnMapManager : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;
};

