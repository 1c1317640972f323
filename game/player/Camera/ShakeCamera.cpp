/*
 * Shakes the transform by having a tween ask for a fresh random point around a remembered local
 * position on each step, then puts that position back.
 */
#include "game/player/Camera/ShakeCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Tarnwick {

void ShakeCamera::StartShake(float duration, float magnitude, Callback start, Callback end) {
    cts.Kill();
    engine::Transform* t = transform();
    const engine::Vector3 base = t->localPosition();
    if (start) start();
    // The negated test sends NaN here along with zero and negative durations; both callbacks then
    // run within this call and no tween is made.
    if (!(duration > 0.0f)) {
        t->SetLocalPosition(base);
        if (end) end();
        return;
    }
    // The tween's callbacks outlive this call, so they hold a Ref and test it before touching the
    // transform.
    engine::Ref<engine::Transform> rig = t;
    cts = engine::Tween::ToPath(
              [rig] { return rig ? rig->localPosition() : engine::Vector3::zero(); },
              [rig](engine::Vector3 v) {
                  if (rig) rig->SetLocalPosition(v);
              },
              [base, magnitude](const engine::Vector3&, float) {
                  return base + engine::Random::insideUnitSphere() * magnitude;
              },
              duration)
              .SetUpdate(true)
              .SetTarget(gameObject())
              .OnComplete([rig, base, end = std::move(end)] {
                  if (rig) rig->SetLocalPosition(base);
                  if (end) end();
              });
    // The first displaced frame is this one, not the next update's.
    t->SetLocalPosition(base + engine::Random::insideUnitSphere() * magnitude);
}

}  // namespace Tarnwick
