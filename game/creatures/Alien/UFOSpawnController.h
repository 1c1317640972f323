#pragma once
// The flying saucer and aliens. Start-up part only.
#include "engine/core/Component.h"

class UFOSpawnController : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;
};

