/*
 * Moves the camera before turning it, so the aim is taken from the new position.
 */
#include "game/player/Camera/CameraFollow.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Tarnwick {

void CameraFollow::LookAtPlayer() {
    engine::Transform* t = target.get();
    if (!t) return;
    engine::Transform* self = transform();
    const engine::Vector3 p = self->position();
    // At followSpeed 10 a 0.02 s frame closes a fifth of the gap; the clamp prevents overshoot.
    const float k = engine::Mathf::Clamp01(followSpeed * engine::Time::deltaTime());
    self->SetPosition(p + (t->position() + offset - p) * k);
    self->LookAt(t);
}

}  // namespace Tarnwick
