#pragma once
// Turning an object on the horizontal plane.
#include "engine/core/Transform.h"

class TransformExtensions {
public:
    TransformExtensions() = delete;
    // Faces `target` horizontally; nothing when the target is none or straight above or below.
    static void LookAtFlat(engine::Transform* self, const engine::Transform* target);
    // Turns away from `target` horizontally.
    static void LookAtFlat2(engine::Transform* self, const engine::Transform* target);
    // Turns toward `to` by at most rotateSpeed x the frame time degrees.
    static void LookAtSmoothFlat(engine::Transform* from, const engine::Vector3& to, float rotateSpeed);
};
