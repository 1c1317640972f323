#pragma once
// A stand-alone camera that eases toward a target plus an offset and looks at it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Tarnwick {
class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;
    float followSpeed = 10;

    void LateUpdate() override { LookAtPlayer(); }
    void LookAtPlayer();
};
}  // namespace Tarnwick
