#pragma once
// The camera rig's follow step: the root chases its target and a look-pad drag turns the root
// (yaw) and its pivot "po" (pitch).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Tarnwick {
class TouchField;
class CameraCollider;

class FollowPlayer : public engine::Component {
public:
    engine::Ref<TouchField> _touchField;
    engine::Ref<engine::Transform> cam;
    engine::Ref<CameraCollider> _cameraCollider;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> po;
    engine::Ref<engine::Transform> p1;
    float smooth_speed = 0.2f;
    float speedRotate = 10.0f;
    float minY = -20.0f;
    float maxY = 60.0f;
    float h = 0, v = 0;
    engine::Vector3 delta, delta_p0;

    // Also points the collider at the same transform.
    virtual void SetTarget(engine::Transform* t);
    static float ClampSigned(float angle, float min, float max);

    void Start() override;
    void LateUpdate() override;
};
}  // namespace Tarnwick
