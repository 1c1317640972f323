/*
 * Checks quaternion construction, conversion, composition and interpolation by rotating known axes
 * and comparing where they land. Angles are in degrees, and a product applies its right operand
 * first. A quaternion and its negation describe the same rotation but are not equal under ==, so
 * most comparisons go through SameRotation. Where == is used, the sign has to match as well.
 * Inputs without a usable direction, such as zero vectors, are expected to give identity.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using testutil::Near;
using testutil::SameRotation;

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    struct Case { Vector3 euler; Vector3 in; Vector3 out; };
    const Case cases[] = {
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        // Z first: right -> up, then X 90: up -> forward, then Y 90: forward -> right.
        {{90, 90, 90}, Vector3::right(), Vector3::right()},
        // Z 90 then Y 90 (no X): right -> up, stays up.
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        // X 90 then Y 90: up -> forward -> right.
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << c.euler.ToString();
        // The rightmost factor acts first, so Y * X * Z turns about Z, then X, then Y. This ties
        // Euler to that order independently of the table.
        const Quaternion composed = Quaternion::AngleAxis(c.euler.y, Vector3::up()) *
                                    Quaternion::AngleAxis(c.euler.x, Vector3::right()) *
                                    Quaternion::AngleAxis(c.euler.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(c.euler), composed)) << c.euler.ToString();
    }
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // At x = 90 or -90 the y and z turns share one axis, so only their combination can be
    // recovered. Beyond that range other triples fit: (120, 0, 0) is the same rotation as (60,
    // 180, 180).
    const Vector3 angles[] = {{0, 0, 0},     {30, 0, 0},     {0, 45, 0},     {0, 0, 60},   {10, 20, 30},
                              {-30, 120, 45}, {80, 200, 300}, {89.9f, 10, 20}, {90, 30, 0},  {-90, 45, 0},
                              {270, 0, 10},  {45, 359, 1},   {0, 180, 0},    {120, 0, 0}, {0, 0, -179}};
    for (const Vector3& a : angles) {
        const Quaternion q = Quaternion::Euler(a);
        const Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f) << a.ToString();
            // The upper bound is strict: a tiny negative angle plus 360 can round to exactly 360
            // in float, which must not be returned.
            EXPECT_LT(e[i], 360.0f) << a.ToString();
        }
        // Different triples can name one rotation (x beyond +-90, poles), so compare rotations.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.05f)) << a.ToString() << " -> " << e.ToString();
    }
    // Plain angles come back as given, wrapped into [0, 360).
    EXPECT_TRUE(Near(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f));
    EXPECT_TRUE(Near(Quaternion::Euler(-10, -20, -30).eulerAngles(), {350, 340, 330}, 1e-3f));
    EXPECT_TRUE(Near(Quaternion::identity().eulerAngles(), Vector3::zero()));
}

TEST(QuaternionTest, LookRotationOfKnownDirections) {
    struct Case { Vector3 forward; Vector3 up; Vector3 expectedEuler; };
    // The expected angles follow from where up lands. In the last row a roll of 270, the same as
    // -90, carries up onto right.
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), {0, 0, 0}},
        {Vector3::right(), Vector3::up(), {0, 90, 0}},
        {Vector3::back(), Vector3::up(), {0, 180, 0}},
        {Vector3::left(), Vector3::up(), {0, 270, 0}},
        {Vector3::down(), Vector3::forward(), {90, 0, 0}},
        {Vector3::forward(), Vector3::right(), {0, 0, 270}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, Quaternion::Euler(c.expectedEuler))) << c.forward.ToString();
        // Catches a wrong facing direction separately from a wrong roll, which only the comparison
        // above can see.
        EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized()));
    }
    // The direction is not unit length, so LookRotation has to normalise it.
    const Quaternion tilted = Quaternion::LookRotation({1, 1, 1}, Vector3::up());
    EXPECT_TRUE(Near(tilted * Vector3::forward(), Vector3(1, 1, 1).normalized()));
    EXPECT_NEAR((tilted * Vector3::right()).y, 0.0f, 1e-5f);  // no roll

    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Forward parallel to up still yields a rotation that faces forward.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
}

TEST(QuaternionTest, AngleAxisAndBack) {
    struct Case { float angle; Vector3 axis; };
    // Axes are given at different lengths and come back as unit vectors. At 300 degrees w is
    // cos(150), which is negative; flipping the quaternion's sign to make w positive would return
    // 60 degrees about the opposite axis instead.
    for (const Case& c : {Case{90, Vector3::up()}, Case{45, {1, 1, 0}}, Case{170, {0, 0, -3}}, Case{300, {1, 2, 3}}}) {
        const Quaternion q = Quaternion::AngleAxis(c.angle, c.axis);
        float angle = 0;
        Vector3 axis;
        q.ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, c.angle, 1e-3f);
        EXPECT_TRUE(Near(axis, c.axis.normalized()));
    }
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
    float angle = -1;
    Vector3 axis;
    // Identity has no axis of its own, so a fixed one, right, is returned with angle 0. Starting
    // the angle at -1 shows that it is written.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(Near(axis, Vector3::right()));
}

TEST(QuaternionTest, MultiplicationAppliesRightOperandFirst) {
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // pitch first (forward -> down), then yaw leaves down alone.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), Vector3::down()));
    // yaw first (forward -> right), then pitch leaves right alone.
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(yaw) * yaw, Quaternion::identity()));
    // Yaw takes forward to right, so its inverse takes right back to forward.
    EXPECT_TRUE(Near(Quaternion::Inverse(yaw) * Vector3::right(), Vector3::forward()));
}

TEST(QuaternionTest, SlerpAndLerpMidpoints) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Normalised linear blending agrees with Slerp at the midpoint by symmetry. At 0.25 it would
    // lag slightly, about 21.6 degrees instead of 22.5, so only Slerp is checked there.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));                            // clamped
    // Unclamped, t = 2 continues the same turn to 2 * 90 = 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // The shorter arc even when the inputs have opposite signs.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // The dot product with negB is negative, so one input must be negated before blending;
    // otherwise the path takes the 270-degree way round.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    // Angle has to ignore the sign of the dot product, or this would read 270.
    EXPECT_NEAR(Quaternion::Angle(a, negB), 90.0f, 1e-3f);
}

TEST(QuaternionTest, RotateTowardsStepsAndStopsAtTarget) {
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    Quaternion q = Quaternion::identity();
    // The third step uses up the remaining 30 degrees, and the fourth must stay on the target.
    const float expected[] = {30, 60, 90, 90};
    for (float e : expected) {
        q = Quaternion::RotateTowards(q, to, 30.0f);
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), e, 1e-2f);
    }
    // Uses == rather than SameRotation, so the final step must return the target with its own
    // sign.
    EXPECT_EQ(q, to);
    // The angle left is zero, so scaling the step by it would divide by zero.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5.0f), to);
}

TEST(QuaternionTest, FromToRotation) {
    struct Case { Vector3 from, to; };
    // Up to down is the hard case: opposite vectors have a zero cross product, so some
    // perpendicular axis must be chosen. The second pair is neither unit length nor axis-aligned,
    // and its vectors are at 90 degrees.
    for (const Case& c : {Case{Vector3::forward(), Vector3::right()}, Case{{1, 2, 3}, {-3, 0, 1}},
                          Case{Vector3::up(), Vector3::down()}, Case{Vector3::right(), Vector3::right()}}) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized())) << c.from.ToString() << c.to.ToString();
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, NormalizeAndEquality) {
    // A zero quaternion has no length to divide by, so normalising gives identity, not NaN.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    Quaternion q{0, 2, 0, 2};
    q.Normalize();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    // Equality is by dot: the negated quaternion is the same rotation but not ==.
    EXPECT_NE(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    // Only indices 0 to 3 are valid.
    EXPECT_THROW((void)q[4], std::out_of_range);
}

}  // namespace
}  // namespace engine
