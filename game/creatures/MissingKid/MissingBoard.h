#pragma once
// The missing-children posters. Only what the clock calls is here so far.
#include "engine/core/Component.h"

class MissingBoard : public engine::Component {
public:
    // Shows the posters of the current day.
    virtual void ActiveInfor() { ++activeInforCalls; }
    int activeInforCalls = 0;
};
