#pragma once
// Renderer culling on the hub's object. Only the night switch the clock calls is here so far.
#include "engine/core/Component.h"

class OptFrustumCullingManager : public engine::Component {
public:
    virtual void SetNightMode(bool night) {
        nightMode = night;
        ++setNightModeCalls;
    }
    bool nightMode = false;
    int setNightModeCalls = 0;
};
