/*
 * Turns axes, angles and directions into quaternions and back, and measures and blends between
 * them. The Euler, angle-axis and matrix conversions work in double and narrow to float at the
 * end, so rounding stays small. LookRotation builds three axes and hands them to FromAxes, or
 * falls back to FromToRotation when upwards gives no side direction. RotateTowards measures the
 * gap with Angle and then steps through SlerpUnclamped. Results that may drift from unit length go
 * through normalized().
 */
#include "engine/math/Quaternion.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

constexpr double kDeg2RadD = 3.14159265358979323846 / 180.0;
constexpr double kRad2DegD = 180.0 / 3.14159265358979323846;

// fmod keeps the sign of its input, so -90 stays -90 and the added turn makes it 270. A tiny
// negative such as -1e-20 rounds to exactly 360 here, which WrapDegreesF folds back to 0.
double WrapDegrees(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r < 0.0) r += 360.0;
    return r;
}

float WrapDegreesF(double deg) {
    float r = static_cast<float>(WrapDegrees(deg));
    // Values a hair under 360 round up in float.
    if (r >= 360.0f) r = 0.0f;
    return r;
}

// Expects a unit v. The cross product with right() shrinks to nothing as v nears the x axis, so
// that case crosses with up() instead.
Vector3 AnyPerpendicular(const Vector3& v) {
    Vector3 p = Vector3::Cross(v, Vector3::right());
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(v, Vector3::up());
    return p.normalized();
}

}  // namespace

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Quaternion index out of range");
    }
}

// Sharing the switch through const_cast changes nothing in the object, because the element is
// returned by value.
float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

// A quaternion stores the sine and cosine of half the angle. Euler(0, 90, 0) has hy at 45 degrees,
// so sy and cy are 0.7071 and the result is (0, 0.7071, 0, 0.7071).
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const double hx = xDeg * kDeg2RadD * 0.5, hy = yDeg * kDeg2RadD * 0.5, hz = zDeg * kDeg2RadD * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qY * qX * qZ expanded.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    // A zero quaternion holds no orientation, and the divisions below would produce NaN.
    if (n < 1e-20) return Vector3::zero();
    qx /= n; qy /= n; qz /= n; qw /= n;
    // Rotation matrix entries needed for R = Ry * Rx * Rz.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    // m10 and m11 are cos x times sin z and cos z, so this root is cos x without its sign. Being
    // non-negative, it holds x within -90..90 before wrapping: a pitch of -30 comes back as 330.
    // Using atan2 rather than asin keeps precision near the poles.
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    const double ex = std::atan2(-m12, cosX);
    double ey, ez;
    // Below this, float noise in m10/m11 would swamp y and z; the error of assuming the pole is smaller.
    if (cosX > 5e-4) {
        // Both arguments carry the same positive factor cos x, which atan2 cancels, so no division
        // is needed.
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: only y -/+ z is defined, so put it all in y.
        ey = std::atan2(-m20, m00);
        // With z at 0 the matrix has m00 = cos y and m20 = -sin y, which is what the line above
        // reads.
        ez = 0.0;
    }
    return {WrapDegreesF(ex * kRad2DegD), WrapDegreesF(ey * kRad2DegD), WrapDegreesF(ez * kRad2DegD)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    const double len = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                                 static_cast<double>(axis.z) * axis.z);
    if (len < 1e-12) return identity();
    const double half = angleDeg * kDeg2RadD * 0.5;
    // Dividing by the length here normalises the axis in the same step. Axis (0, 2, 0) with 180
    // degrees gives s = 0.5 and a y of 1.
    const double s = std::sin(half) / len;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    const Quaternion q = normalized();
    // Rounding can leave w just outside -1..1, where acos returns NaN.
    const double qw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // The sign of w is kept, so a negative w reports more than half a turn: w = -0.5 gives 240
    // degrees.
    angleDeg = static_cast<float>(2.0 * std::acos(qw) * kRad2DegD);
    const double s = std::sqrt(1.0 - qw * qw);
    // s is the sine of the half angle. The float next to 1 already gives about 3e-4, so this
    // catches only w of exactly 1 or -1, where the axis is undefined.
    if (s < 1e-6) {
        axis = Vector3::right();
    } else {
        axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s))
                   .normalized();
    }
}

Quaternion Quaternion::FromAxes(const Vector3& xa, const Vector3& ya, const Vector3& za) {
    // Columns xa, ya, za of a rotation matrix; Shepperd's method picks the stable branch.
    const double m00 = xa.x, m01 = ya.x, m02 = za.x;
    const double m10 = xa.y, m11 = ya.y, m12 = za.y;
    const double m20 = xa.z, m21 = ya.z, m22 = za.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // For a rotation matrix the trace is 4w² - 1, so s equals 4w and is above 2 here, a divisor
    // that is never small. A quarter turn about z has trace 1, s = 2.828, and w = z = 0.7071.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        // With no positive trace, the largest diagonal entry marks the largest of x, y and z.
        // Solving for that one first again makes s four times a component of at least 0.5.
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    // Normalising absorbs small errors in axes that are not exactly orthonormal.
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw))
        .normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    // The order matters in this left-handed frame: up cross forward gives right, and swapping them
    // would mirror it.
    Vector3 r = Vector3::Cross(upwards, f);
    // The cross product also vanishes when upwards is zero, not just when it is parallel to f.
    if (r.sqrMagnitude() < 1e-10f) return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    // f and r are perpendicular unit vectors, so u needs no normalising. It replaces upwards,
    // which may lean towards f.
    const Vector3 u = Vector3::Cross(f, r);
    return FromAxes(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const Vector3 f = fromDirection.normalized();
    const Vector3 t = toDirection.normalized();
    if (f == Vector3::zero() || t == Vector3::zero()) return identity();
    const float d = Vector3::Dot(f, t);
    // Directions within about 0.08 degrees count as equal.
    if (d > 1.0f - 1e-6f) return identity();
    // Opposite directions have no unique axis, and s below would approach zero. Half a turn about
    // a perpendicular axis works, and its w is cos 90 = 0.
    if (d < -1.0f + 1e-6f) {
        const Vector3 axis = AnyPerpendicular(f);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(f, t);
    // Since 2 + 2cos(a) = 4cos²(a/2), s is twice the cosine of the half angle, which avoids
    // trigonometric calls. At 90 degrees d = 0, s = 1.4142 and w = 0.7071.
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return Quaternion(c.x / s, c.y / s, c.z / s, s * 0.5f).normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    // Dividing the conjugate by the squared length also inverts quaternions that are not unit
    // length: (0, 0, 0, 2) becomes (0, 0, 0, 0.5).
    const float n = Dot(q, q);
    if (n < 1e-30f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence Abs. The cap keeps acos in range, and unit inputs are
    // assumed. The cutoff below makes gaps under about 0.16 degrees exactly 0, a value
    // RotateTowards tests for.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    double cosTheta = Dot(a, b);
    // Negating b keeps its rotation but moves it to the near side, so the blend takes the shorter
    // arc.
    if (cosTheta < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    double wa, wb;
    // Near-equal inputs drive sinTheta towards zero and the weights towards 0/0. Plain linear
    // weights are close enough there, and the final normalisation restores the length.
    if (cosTheta > 0.9995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(cosTheta);
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion(static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                      static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb))
        .normalized();
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flipping the weight of b has the same effect as negating b in SlerpUnclamped.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t, wb = t * sign;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Guards the division below and lands on to itself.
    if (angle == 0.0f) return to;
    // Only the upper end is capped: 30 degrees out of 90 gives t = 1/3, while a negative delta
    // gives a negative t and turns away from to.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::normalized() const {
    const float mag = std::sqrt(Dot(*this, *this));
    if (mag < Mathf::Epsilon) return identity();
    return {x / mag, y / mag, z / mag, w / mag};
}

std::string Quaternion::ToString() const {
    // The largest float prints 39 digits before the point, so four fields stay under 200
    // characters.
    char buf[256];
    std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buf;
}

}  // namespace engine
