#pragma once
// The buff icons of the head-up display. Recording until the buff timers exist.
#include "engine/core/Component.h"

class BuffIconManager : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;
};
