#pragma once
// Weather particles. Start-up part only: attaching to the main camera.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Hollowmere {
class WeatherEffectController : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;
    // Moves the weather particles onto the camera that shows the picture.
    virtual void ChangeCamera(engine::Camera* cam) { attachedCamera = cam; }
    engine::Ref<engine::Camera> attachedCamera;
};
}  // namespace Hollowmere
