/*
 * Gives tweens one set of operations for each kind of value: plain operators in general, rounded
 * results for int, composed turns for Quaternion. Apart from rounding, adding Diff(to, from) to
 * from gives to again, which is how a tween lands on its end value.
 */
#pragma once
// Internal: arithmetic of the value kinds a tween can animate.
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Add(start, change), Diff(end, start), Scale(change, k) and At(base, change, eased).
template <class T>
struct TweenValueTraits {
    static T Add(const T& a, const T& b) { return a + b; }
    static T Diff(const T& to, const T& from) { return to - from; }
    static T Scale(const T& change, float k) { return change * k; }
    static T At(const T& base, const T& change, float e) { return base + change * e; }
};

template <>
struct TweenValueTraits<int> {
    static int Add(int a, int b) { return a + b; }
    static int Diff(int to, int from) { return to - from; }
    static int Scale(int change, float k) { return Mathf::RoundToInt(static_cast<float>(change) * k); }
    // Rounds the sum once: base 0, change 10 and e 0.26 give 2.6, so 3.
    static int At(int base, int change, float e) {
        return Mathf::RoundToInt(static_cast<float>(base) + static_cast<float>(change) * e);
    }
};

// Rotations compose instead of adding; changes take the shorter way round.
template <>
struct TweenValueTraits<Quaternion> {
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return (a * b).normalized(); }
    static Quaternion Diff(const Quaternion& to, const Quaternion& from) {
        // Inverse(from) stands on the left because Add multiplies the change on the right: from *
        // Inverse(from) * to is to.
        Quaternion d = (Quaternion::Inverse(from) * to).normalized();
        // q and -q are the same rotation, but w below 0 means a turn over 180 degrees: 270 becomes
        // 90 the other way.
        if (d.w < 0) d = Quaternion(-d.x, -d.y, -d.z, -d.w);
        return d;
    }
    // Scales the angle about a fixed axis, so k may pass 1: three times 90 degrees is 270.
    static Quaternion Scale(const Quaternion& change, float k) {
        float angle = 0;
        Vector3 axis;
        change.ToAngleAxis(angle, axis);
        return Quaternion::AngleAxis(angle * k, axis);
    }
    static Quaternion At(const Quaternion& base, const Quaternion& change, float e) {
        return Add(base, Scale(change, e));
    }
};

}  // namespace engine
