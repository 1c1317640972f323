/*
 * Builds tweens for a transform by wrapping its accessors in a getter and a setter and handing
 * them to Tween::To, ToRotation or ToPath. The functions refuse a null pointer, capture a Ref by
 * value so that the lambdas can outlive the call, and name the transform as the tween's target.
 * Moves, rotations and scales pass an end value; jumps, punches and shakes pass a path that
 * computes the value from the start value and the eased time.
 */
#include "engine/tween/TransformTween.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// On null the callers return a default Tween, a dead handle, so settings chained onto it do
// nothing.
bool Check(const Transform* t, const char* what) {
    if (t) return true;
    EngineLog::Warningf("TransformTween::{}: no transform", what);
    return false;
}

// A swing envelope: `vibrato` half swings, fading linearly to 0 at e = 1.
float Swing(float e, int vibrato, float elasticity) {
    // With vibrato 2 and elasticity 0.5, e = 0.25 gives 1 * 0.75 = 0.75, and e = 0.75 gives -1 *
    // 0.5 * 0.25 = -0.125.
    float s = std::sin(Mathf::PI * static_cast<float>(vibrato < 1 ? 1 : vibrato) * e);
    if (s < 0) s *= Mathf::Clamp01(elasticity);
    // An ease that overshoots gives e above 1; the clamp makes the factor 0 there, so no offset is
    // left.
    return s * (1.0f - Mathf::Clamp01(e));
}

std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}
// Keeps the low 24 bits, which a float holds exactly: 0 gives -1, and 0xFFFFFF gives 16777215 /
// 8388607.5 - 1 = 1.
float Signed01(std::uint32_t h) { return static_cast<float>(h & 0xFFFFFFu) / 8388607.5f - 1.0f; }
// Depends only on seed and i, so a point comes back the same whenever it is asked for. Point 0 is
// zero, which makes a shake begin at the start value.
Vector3 ShakePoint(std::uint32_t seed, int i) {
    if (i <= 0) return Vector3::zero();
    std::uint32_t h = Hash(seed ^ Hash(static_cast<std::uint32_t>(i)));
    return {Signed01(h), Signed01(Hash(h + 1)), Signed01(Hash(h + 2))};
}
std::uint32_t g_shakeSeed = 0x9e3779b9u;
}  // namespace

Tween TransformTween::Move(Transform* t, const Vector3& end, float duration) {
    if (!Check(t, "Move")) return {};
    Ref<Transform> r(t);
    // The zero fallback is used only when the Ref no longer gives a transform; the setter then
    // writes nothing.
    return Tween::To<Vector3>([r] { return r ? r->position() : Vector3::zero(); },
                              [r](Vector3 v) { if (r) r->SetPosition(v); }, end, duration)
        .SetTarget(t);
}

Tween TransformTween::LocalMove(Transform* t, const Vector3& end, float duration) {
    if (!Check(t, "LocalMove")) return {};
    Ref<Transform> r(t);
    return Tween::To<Vector3>([r] { return r ? r->localPosition() : Vector3::zero(); },
                              [r](Vector3 v) { if (r) r->SetLocalPosition(v); }, end, duration)
        .SetTarget(t);
}

namespace {
// The axis is a template argument so that each function holds only the handle, which the
// function object keeps without the heap.
template <int Axis>
Tween LocalMoveAxis(Transform* t, float end, float duration) {
    Ref<Transform> r(t);
    return Tween::To<float>([r] { return r ? r->localPosition()[Axis] : 0.0f; },
                            [r](float v) {
                                if (!r) return;
                                // Read afresh on each write, with one component replaced: 3 on
                                // axis 0 turns (1, 2, 0) into (3, 2, 0). A position saved at the
                                // start would undo what tweens on the other axes wrote.
                                Vector3 p = r->localPosition();
                                p[Axis] = v;
                                r->SetLocalPosition(p);
                            },
                            end, duration)
        .SetTarget(t);
}
}  // namespace

Tween TransformTween::LocalMoveX(Transform* t, float end, float duration) {
    return Check(t, "LocalMoveX") ? LocalMoveAxis<0>(t, end, duration) : Tween{};
}
Tween TransformTween::LocalMoveY(Transform* t, float end, float duration) {
    return Check(t, "LocalMoveY") ? LocalMoveAxis<1>(t, end, duration) : Tween{};
}
Tween TransformTween::LocalMoveZ(Transform* t, float end, float duration) {
    return Check(t, "LocalMoveZ") ? LocalMoveAxis<2>(t, end, duration) : Tween{};
}

Tween TransformTween::Rotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
    if (!Check(t, "Rotate")) return {};
    Ref<Transform> r(t);
    return Tween::ToRotation([r] { return r ? r->rotation() : Quaternion::identity(); },
                             [r](Quaternion q) { if (r) r->SetRotation(q); }, endEuler, duration, mode)
        .SetTarget(t);
}

Tween TransformTween::LocalRotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
    if (!Check(t, "LocalRotate")) return {};
    Ref<Transform> r(t);
    return Tween::ToRotation([r] { return r ? r->localRotation() : Quaternion::identity(); },
                             [r](Quaternion q) { if (r) r->SetLocalRotation(q); }, endEuler, duration, mode)
        .SetTarget(t);
}

Tween TransformTween::Scale(Transform* t, const Vector3& end, float duration) {
    if (!Check(t, "Scale")) return {};
    Ref<Transform> r(t);
    return Tween::To<Vector3>([r] { return r ? r->localScale() : Vector3::one(); },
                              [r](Vector3 v) { if (r) r->SetLocalScale(v); }, end, duration)
        .SetTarget(t);
}

Tween TransformTween::Jump(Transform* t, const Vector3& end, float jumpPower, int numJumps, float duration) {
    if (!Check(t, "Jump")) return {};
    Ref<Transform> r(t);
    const int jumps = numJumps < 1 ? 1 : numJumps;
    return Tween::ToPath(
               [r] { return r ? r->position() : Vector3::zero(); }, [r](Vector3 v) { if (r) r->SetPosition(v); },
               [end, jumpPower, jumps](const Vector3& start, float e) {
                   // With 2 jumps, e = 0.75 gives hop 1.5 and u 0.5, the top of the second hop: 4
                   // * 0.5 * 0.5 = 1 times jumpPower.
                   float hop = e * static_cast<float>(jumps);
                   float u = hop - std::floor(hop);
                   // Without this an overshooting ease, say e = 1.1, would begin another hop; with
                   // it the position only slides along the straight line past the end.
                   if (e >= 1.0f || e <= 0.0f) u = 0;
                   Vector3 p = Vector3::LerpUnclamped(start, end, e);
                   p.y += jumpPower * 4.0f * u * (1.0f - u);  // a parabola per hop, peaking at jumpPower
                   return p;
               },
               duration)
        .SetTarget(t);
}

Tween TransformTween::PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato,
                                    float elasticity) {
    if (!Check(t, "PunchPosition")) return {};
    Ref<Transform> r(t);
    // Swing is 0 at e = 0 and at e = 1, so the value begins and ends on start.
    return Tween::ToPath(
               [r] { return r ? r->localPosition() : Vector3::zero(); },
               [r](Vector3 v) { if (r) r->SetLocalPosition(v); },
               [=](const Vector3& start, float e) { return start + punch * Swing(e, vibrato, elasticity); }, duration)
        .SetTarget(t);
}

Tween TransformTween::PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchScale")) return {};
    Ref<Transform> r(t);
    return Tween::ToPath(
               [r] { return r ? r->localScale() : Vector3::one(); }, [r](Vector3 v) { if (r) r->SetLocalScale(v); },
               [=](const Vector3& start, float e) { return start + punch * Swing(e, vibrato, elasticity); }, duration)
        .SetTarget(t);
}

Tween TransformTween::PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato,
                                    float elasticity) {
    if (!Check(t, "PunchRotation")) return {};
    Ref<Transform> r(t);
    return Tween::ToPath(
               [r] { return r ? r->localRotation() : Quaternion::identity(); },
               [r](Quaternion q) { if (r) r->SetLocalRotation(q); },
               [=](const Quaternion& start, float e) {
                   // The angles are scaled before the quaternion is made, so a swing of 0 leaves
                   // start unturned. Multiplying on the right turns about the transform's own
                   // axes.
                   return start * Quaternion::Euler(punch * Swing(e, vibrato, elasticity));
               },
               duration)
        .SetTarget(t);
}

Tween TransformTween::ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato) {
    if (!Check(t, "ShakePosition")) return {};
    Ref<Transform> r(t);
    // Each call moves the shared seed on, so successive shakes differ; the captured copy keeps one
    // shake the same when it loops or is rewound.
    const std::uint32_t seed = g_shakeSeed = Hash(g_shakeSeed + 1);
    const int steps = vibrato < 1 ? 1 : vibrato;
    return Tween::ToPath(
               [r] { return r ? r->localPosition() : Vector3::zero(); },
               [r](Vector3 v) { if (r) r->SetLocalPosition(v); },
               [=](const Vector3& start, float e) {
                   // Holds s within 0 to steps and the fade below within 0 to 1, even for an ease
                   // that overshoots.
                   e = Mathf::Clamp01(e);
                   float s = e * static_cast<float>(steps);
                   int i = static_cast<int>(std::floor(s));
                   // With 10 steps, e = 0.25 gives s = 2.5: halfway between points 2 and 3, then
                   // faded by 0.75.
                   Vector3 a = ShakePoint(seed, i), b = ShakePoint(seed, i + 1);
                   Vector3 off = Vector3::LerpUnclamped(a, b, s - static_cast<float>(i));
                   return start + Vector3::Scale(off, strength) * (1.0f - e);
               },
               duration)
        .SetTarget(t);
}

}  // namespace engine
