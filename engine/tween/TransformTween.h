#pragma once
// Tweens of transforms. Each tween targets its transform, so it dies with it and
// Tween::KillTarget(transform) ends it.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

class TransformTween {
public:
    static Tween Move(Transform* t, const Vector3& end, float duration);
    static Tween LocalMove(Transform* t, const Vector3& end, float duration);
    // One axis of the local position; the other axes stay free for other tweens.
    static Tween LocalMoveX(Transform* t, float end, float duration);
    static Tween LocalMoveY(Transform* t, float end, float duration);
    static Tween LocalMoveZ(Transform* t, float end, float duration);
    static Tween Rotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, const Vector3& endEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween Scale(Transform* t, const Vector3& end, float duration);
    static Tween Scale(Transform* t, float end, float duration) { return Scale(t, Vector3::one() * end, duration); }

    // World position to `end` in `numJumps` hops of height `jumpPower` above the straight line.
    static Tween Jump(Transform* t, const Vector3& end, float jumpPower, int numJumps, float duration);

    // Swings out by `punch` and back to the start value, `vibrato` half swings over the duration,
    // fading out. elasticity (0..1): how far the swings go past the start value on the other side.
    static Tween PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    // punch: Euler angles (degrees) added to the local rotation at the peak.
    static Tween PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1);

    // Local position shaken up to `strength` per axis, `vibrato` changes of direction over the
    // duration, fading out and back to the start. The shake has its own generator: it draws
    // nothing from the game's random numbers.
    static Tween ShakePosition(Transform* t, float duration, const Vector3& strength = Vector3::one(),
                               int vibrato = 10);
};

}  // namespace engine
