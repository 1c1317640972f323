#pragma once
// The outfit screen. Only its experience bar is called so far; the calls are recorded.
#include "engine/core/Component.h"

class OutfitPanel : public engine::Component {
public:
    virtual void UpdateExpBar() { ++updateExpBarCalls; }
    int updateExpBarCalls = 0;
};
