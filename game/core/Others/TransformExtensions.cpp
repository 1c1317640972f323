/*
 * Turns objects about the vertical axis by dropping the height difference from the direction,
 * either at once or by a limited step per frame.
 */
#include "game/core/Others/TransformExtensions.h"

#include "engine/core/Time.h"

namespace {
// Directions shorter than about 0.03 units keep the old facing, as they are too short to give a
// reliable heading.
void FaceFlat(engine::Transform* self, engine::Vector3 direction) {
    direction.y = 0;
    if (direction.sqrMagnitude() > 0.001f) self->SetForward(direction.normalized());
}
}  // namespace

void TransformExtensions::LookAtFlat(engine::Transform* self, const engine::Transform* target) {
    if (!self || !target) return;
    FaceFlat(self, target->position() - self->position());
}

void TransformExtensions::LookAtFlat2(engine::Transform* self, const engine::Transform* target) {
    if (!self || !target) return;
    FaceFlat(self, self->position() - target->position());
}

void TransformExtensions::LookAtSmoothFlat(engine::Transform* from, const engine::Vector3& to, float rotateSpeed) {
    if (!from) return;
    engine::Vector3 direction = to - from->position();
    direction.y = 0;
    if (direction.sqrMagnitude() < 0.01f) return;
    engine::Quaternion target = engine::Quaternion::LookRotation(direction);
    // At a rotateSpeed of 90 and a 0.02 s frame, the step is at most 1.8 degrees.
    from->SetRotation(
        engine::Quaternion::RotateTowards(from->rotation(), target, rotateSpeed * engine::Time::deltaTime()));
}
