#pragma once
// Sets the camera's distance behind the rig's pivot each frame, pulling it in front of whatever
// lies between the target and the camera.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tween.h"

namespace Tarnwick {
class CameraCollider : public engine::Component {
public:
    static constexpr float kRayLength = 100.0f;

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _cam;
    std::uint32_t _layerMask = 0;
    float dis_min = 0.5f;
    float dis_max = 8.0f;
    float offer = 0;
    bool _isZoom = false;
    engine::Tween _tZoom;
    // The one running change of dis_max: a new one or a direct write ends it.
    engine::Tween _tDistanceMax;
    bool isCamCut = false;
    std::array<engine::RaycastHit, 1> _hits{};

    // After the follow step, which runs first on the rig.
    int ExecutionOrder() const override { return 1; }
    void LateUpdate() override;

    void SetTarget(engine::Transform* t) { _target = t; }
    void SetDistancePlayerMax(float value);
    // Sets dis_max at once, ending a running change.
    void SetDistanceMaxNow(float value);
    void ZoomIn(bool isHold);
    void ZoomOut();
};
}  // namespace Tarnwick
