/*
 * Implements the 3D vector operations that turn, damp, project and orthogonalise. SlerpUnclamped
 * and RotateTowards split a vector into direction and length, treat the two separately, and turn
 * the direction through RotateAboutPerpendicular. Where two directions are parallel or opposite
 * and define no plane, AnyPerpendicular supplies an axis. Vectors too short to have a direction
 * fall back to straight-line movement.
 */
#include "engine/math/Vector3.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

// Some unit vector orthogonal to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
    // This product is near zero when v lies along x. For v = (1, 0, 0) the second attempt gives
    // (0, 0, 1).
    Vector3 p = Vector3::Cross(v, Vector3::right());
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(v, Vector3::up());
    return p.normalized();
}

// Rodrigues for an axis orthogonal to the unit vector v.
Vector3 RotateAboutPerpendicular(const Vector3& v, const Vector3& axis, float radians) {
    // The full formula has a third term scaled by the dot product of axis and v, which is zero
    // here. An axis that is not perpendicular would therefore give a wrong result.
    return v * std::cos(radians) + Vector3::Cross(axis, v) * std::sin(radians);
}

}  // namespace

float& Vector3::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Vector3 index out of range");
    }
}

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

std::string Vector3::ToString() const {
    char buf[192];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return buf;
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float ma = a.magnitude();
    const float mb = b.magnitude();
    // A near-zero vector has no direction to turn, so the blend runs in a straight line.
    if (ma < 1e-5f || mb < 1e-5f) return LerpUnclamped(a, b, t);
    const Vector3 ua = a / ma;
    const Vector3 ub = b / mb;
    const float dot = Mathf::Clamp(Dot(ua, ub), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    // Length blends linearly, apart from direction: lengths 2 and 4 at t = 0.5 give 3.
    const float length = ma + (mb - ma) * t;
    // Nearly parallel directions leave the cross product too short for a reliable axis, and over
    // so small an angle a straight blend matches the arc.
    if (angle < 1e-5f) return LerpUnclamped(ua, ub, t).normalized() * length;
    // Opposite directions fit infinitely many arcs, so an arbitrary perpendicular picks one.
    const Vector3 axis = dot < -0.99999f ? AnyPerpendicular(ua) : Cross(ua, ub).normalized();
    return RotateAboutPerpendicular(ua, axis, angle * t).normalized() * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float sqDist = to.sqrMagnitude();
    // The zero test protects the division below, which a negative delta could otherwise reach with
    // no distance.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float cm = current.magnitude();
    const float tm = target.magnitude();
    // Without a direction on one side, maxRadiansDelta plays no part and only the magnitude limit
    // applies.
    if (cm < 1e-5f || tm < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 cd = current / cm;
    const Vector3 td = target / tm;
    const float dot = Mathf::Clamp(Dot(cd, td), -1.0f, 1.0f);
    // With an angle of 1, a delta of 1.5 is cut to a step of 1, and a delta of -3 to 1 - PI, about
    // -2.14, which points exactly away from target.
    const float angle = std::acos(dot);
    // Never past the target, and when turning away, never past its opposite.
    const float step = maxRadiansDelta >= 0.0f ? Mathf::Min(maxRadiansDelta, angle)
                                               : Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
    const float length = Mathf::MoveTowards(cm, tm, maxMagnitudeDelta);
    // Using td directly ends a finished turn on the target's direction without rounding from the
    // rotation.
    if (step == angle) return td * length;
    const Vector3 cross = Cross(cd, td);
    // The cross product vanishes for opposite directions, and for parallel ones when the step is
    // negative.
    const Vector3 axis = cross.sqrMagnitude() < 1e-10f ? AnyPerpendicular(cd) : cross.normalized();
    return RotateAboutPerpendicular(cd, axis, step).normalized() * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTo = target;

    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) change = change / std::sqrt(sqrMag) * maxChange;
    // Moves the working target to match the shortened gap; originalTo keeps the real one for the
    // overshoot test.
    target = current - change;

    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    // Must come after temp, which needs the velocity from before this step.
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;

    // Landing past the target snaps onto it and stops.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = zero();
    }
    return output;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // Multiplying the squared lengths first takes one square root instead of two.
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // axis only decides the sign, by which side of the turning plane it points to, so negating it
    // negates the angle.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0)
    // scales by 6 / 4 and gives (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    // A zero planeNormal projects to zero, so vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}

// normal takes priority: it keeps its direction, and tangent gives up whatever part runs along it.
void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal.Normalize();
    // A substitute direction keeps the outputs usable as a basis even for zero input.
    if (normal == zero()) normal = forward();
    tangent = (tangent - normal * Dot(tangent, normal)).normalized();
    // Reached when tangent was zero or parallel to normal, leaving nothing after the subtraction.
    if (tangent == zero()) tangent = AnyPerpendicular(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    // Both subtractions rely on normal and tangent already being perpendicular unit vectors, so
    // the call above must come first. binormal keeps the side it started on; handedness is chosen
    // only in the fallback below.
    binormal = (binormal - normal * Dot(binormal, normal) - tangent * Dot(binormal, tangent)).normalized();
    if (binormal == zero()) binormal = Cross(normal, tangent).normalized();
}

}  // namespace engine
