#pragma once
// The camera rig's follow step.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Tarnwick {
class FollowPlayer : public engine::Component {
public:
    virtual void SetTarget(engine::Transform* t) { target = t; }
    engine::Ref<engine::Transform> target;
};
}  // namespace Tarnwick
