#pragma once
// Vehicle stands and data. Start-up part only.
#include "engine/core/Component.h"

namespace Tarnwick {
class VehicleManager : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;
};
}  // namespace Tarnwick
