#pragma once
// Weather particles. Start-up part only: attaching to the main camera.
#include "engine/core/Component.h"

namespace Hollowmere {
class WeatherEffectController : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;
};
}  // namespace Hollowmere
