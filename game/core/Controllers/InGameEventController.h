#pragma once
// The daily weather and special-event chooser; nothing of it runs at start-up.
#include "engine/core/Component.h"

namespace Hollowmere {
class InGameEventController : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;
};
}  // namespace Hollowmere
