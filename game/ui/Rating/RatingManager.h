#pragma once
// The rating flow. Start-up part only.
#include "engine/core/Component.h"

class RatingManager : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;
};

