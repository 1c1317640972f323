/*
 * Supplies the engine's three-float vector as a plain value type. Cheap arithmetic is inline and
 * mostly constexpr, while the longer operations are only declared here. Length-based methods build
 * on each other: sqrMagnitude feeds magnitude, which feeds normalized, which both forms of
 * Normalize call. Lerp and Slerp clamp their factor and hand over to the unclamped versions. Free
 * operators follow the struct, and the header also completes Vector2's conversion from this type.
 */
#pragma once

#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// Left-handed: +X right, +Y up, +Z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Not explicit, so the factories and operators can return a plain braced list; with two
    // values, z becomes 0.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // z = 0.
    constexpr explicit Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Throws std::out_of_range outside 0..2.
    float& operator[](int index);
    // Returns a copy, so writing through an index needs the non-const overload.
    float operator[](int index) const;

    // Avoids the square root, so compare it with a squared limit. Components beyond about 1.8e19
    // overflow a float when squared and give infinity.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for magnitudes up to 1e-5.
    Vector3 normalized() const {
        // For (3, 0, 4) the magnitude is 5 and the result (0.6, 0, 0.8). A NaN magnitude fails the
        // comparison below, so it also yields zero instead of spreading.
        const float mag = magnitude();
        return mag > 1e-5f ? Vector3(x / mag, y / mag, z / mag) : zero();
    }
    // A vector too short to normalise is overwritten with zero, so its direction is lost; callers
    // that need a unit vector must check for that.
    void Normalize() { *this = normalized(); }
    constexpr void Set(float newX, float newY, float newZ) { x = newX; y = newY; z = newZ; }
    // Changes this vector in place; the static two-argument Scale returns a new one and leaves its
    // inputs alone.
    constexpr void Scale(const Vector3& s) { x *= s.x; y *= s.y; z *= s.z; }
    // "(x, y, z)" with two decimals.
    std::string ToString() const;

    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Swapping the arguments flips the sign, and parallel vectors give zero. Cross(right(),
        // up()) is (0, 0, 1), which is forward().
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        // Written out by component because the free operator- is declared only after the struct,
        // where these in-class bodies cannot find it.
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        // Any t is accepted: from 2 to 10, t = 0.25 gives 4 and t = 1.5 gives 14. At t = 1
        // rounding may leave the result slightly off b.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Direction turns by angle, length is interpolated linearly.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Turns current's direction toward target's by at most maxRadiansDelta (negative turns away, up to
    // opposite) and moves its length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // currentVelocity is a non-const reference, so the caller must pass a variable, not a
    // temporary; target is a copy, so changes to it stay inside.
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Unsigned, degrees, 0 when either vector is (near) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Sign from the rotation sense about axis.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        // Works per component, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give
        // (1, 2, 0).
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
        // inNormal must be unit length, as nothing here normalises it. For direction (1, -1, 0)
        // and normal (0, 1, 0) the dot product is -1, f is 2 and the result (1, 1, 0). Negating
        // the normal changes nothing, since the sign cancels.
        const float f = -2.0f * Dot(inNormal, inDirection);
        return {f * inNormal.x + inDirection.x, f * inNormal.y + inDirection.y, f * inNormal.z + inDirection.z};
    }
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // Normalises normal and makes tangent (and binormal) unit length and orthogonal to it.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);

    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Zero is not checked and gives infinities or NaN. Taking s by value keeps v /= v.x right,
    // since x changes before y and z are divided.
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
};

// Defined here rather than inside Vector2 because reading v.x and v.y needs the complete Vector3;
// z is dropped.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, const Vector3& a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator/(const Vector3& a, float s) { return {a.x / s, a.y / s, a.z / s}; }
// Approximate: squared distance below 1e-10.
constexpr bool operator==(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 1e-10f; }
// True whenever a NaN is involved, even for a vector against itself. Equal infinite components
// also count as different, because their difference is NaN.
constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

}  // namespace engine
