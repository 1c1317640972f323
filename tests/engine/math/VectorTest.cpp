/*
 * Checks the 2D, 3D and 4D vector types: arithmetic, conversions, angles, projections,
 * interpolation and damping. Vector == is approximate, so EXPECT_EQ on vectors here allows a small
 * error, and Near is used where a wider one is needed. Zero-length vectors and zero times are
 * tested for a defined, finite result. Some operations, such as Normalize and OrthoNormalize,
 * change their operands in place, so the checks after them read the updated variables.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using testutil::Near;

TEST(VectorTest, NormalizeGuardsTinyVectors) {
    // Below a small length the result is the zero vector, not a unit vector, because dividing by
    // so short a length would blow up rounding noise.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector2(0, 1e-6f).normalized(), Vector2::zero());
    EXPECT_EQ(Vector4(0, 0, 0, 1e-6f).normalized(), Vector4::zero());
    Vector3 v{3, 0, 4};
    v.Normalize();
    EXPECT_EQ(v, Vector3(0.6f, 0, 0.8f));
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7.0f);
}

TEST(VectorTest, EqualityIsApproximate) {
    // A difference of 0.000005 counts as equal and 0.0001 does not.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000005f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
    EXPECT_EQ(Vector2(1, 2), Vector2(1.000005f, 2));
    EXPECT_NE(Vector3::positiveInfinity(), Vector3::zero());
}

TEST(VectorTest, OperatorsAndConversions) {
    Vector3 a{1, 2, 3};
    a += Vector3::one();
    a *= 2.0f;
    EXPECT_EQ(a, Vector3(4, 6, 8));
    // Half of (4, 6, 8) is (2, 3, 4), so the difference is zero.
    EXPECT_EQ(0.5f * a - Vector3(2, 3, 4), Vector3::zero());
    EXPECT_EQ(-a / 2.0f, Vector3(-2, -3, -4));
    // Going to fewer dimensions drops the trailing components; going from 2D to 3D fills z with 0.
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_EQ(a[2], 8.0f);
    EXPECT_THROW((void)a[3], std::out_of_range);
    EXPECT_THROW((void)Vector2()[-1], std::out_of_range);
    // Each component is printed with two decimals, so 1/3 shows as 0.33.
    EXPECT_EQ(Vector3(1, -2.5f, 1.0f / 3.0f).ToString(), "(1.00, -2.50, 0.33)");
}

TEST(VectorTest, CrossIsLeftHandedBasis) {
    // The three checks are one cyclic order of the axes; swapping the operands of any of them
    // would flip the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
}

TEST(VectorTest, AnglesAndProjections) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), {0, 0, -5}), 180.0f, 1e-4f);
    // A zero vector has no direction, so the angle is 0 instead of the NaN a division by its
    // length would give.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // The sign comes from the third argument: forward cross right points along up, so this turn is
    // positive, and the turn to left is negative.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    // In 2D, counter-clockwise is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);

    // The axis need not be unit length: the dot product 8 is divided by the squared length 4,
    // giving 2 * (0, 2, 0).
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up()), Vector3(3, 0, 5));
    // Computed as v - 2 * dot(v, n) * n: the dot product is -1, so y goes from -1 to 1.
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), Vector2(1, 1));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
    EXPECT_EQ(Vector3::ClampMagnitude({0, 10, 0}, 2), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 2), Vector3(0, 1, 0));
}

TEST(VectorTest, LerpAndMoveTowards) {
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), {10, 0, 0}, 1.5f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), {10, 0, 0}, 1.5f), Vector3(15, 0, 0));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 0.5f), Vector2(1, 2));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), {10, 0, 0}, 3), Vector3(3, 0, 0));
    // Only 1 unit is left, less than the step of 3, so the result is the target itself.
    EXPECT_EQ(Vector3::MoveTowards({9, 0, 0}, {10, 0, 0}, 3), Vector3(10, 0, 0));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 4), Vector2(0, 4));
    EXPECT_EQ(Vector4::Lerp(Vector4::zero(), Vector4::one(), 0.25f), Vector4(0.25f, 0.25f, 0.25f, 0.25f));
    EXPECT_FLOAT_EQ(Vector4::Dot({1, 2, 3, 4}, {1, 1, 1, 1}), 10.0f);
}

TEST(VectorTest, SlerpKeepsDirectionOnTheArcAndLerpsLength) {
    // Direction and length are blended separately: 45 degrees between the two, with length halfway
    // from 1 to 3.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f),
                     Vector3(1, 0, 1).normalized() * 2.0f));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right(), 2.0f), Vector3::right()));
    // Opposite vectors still pass through a perpendicular.
    const Vector3 mid = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    // Many perpendiculars are equally valid here, so only the length and the right angle are
    // checked, not a particular vector.
    EXPECT_NEAR(mid.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(mid, Vector3::forward()), 0.0f, 1e-4f);
}

TEST(VectorTest, RotateTowardsStepsWithoutOvershoot) {
    Vector3 v = Vector3::forward();
    const Vector3 target = Vector3::right() * 2.0f;
    // RotateTowards takes radians while Angle returns degrees, hence the conversion.
    const float step = 30.0f * Mathf::Deg2Rad;
    const float expectedAngle[] = {30, 60, 90, 90};
    for (float e : expectedAngle) {
        // Turning and length change have separate limits per call, so the angle is done after
        // three steps whatever the length.
        v = Vector3::RotateTowards(v, target, step, 0.4f);
        EXPECT_NEAR(Vector3::Angle(Vector3::forward(), v), e, 1e-3f);
    }
    EXPECT_TRUE(Near(v, target));  // length went 1 -> 1.4 -> 1.8 -> 2 -> 2
    // Negative delta turns away, but no further than the opposite direction.
    Vector3 away = Vector3::right();
    // Right starts 90 degrees from forward, so three steps reach back; the other seven must hold
    // there and not swing round the far side.
    for (int i = 0; i < 10; ++i) away = Vector3::RotateTowards(away, Vector3::forward(), -step, 0.0f);
    EXPECT_TRUE(Near(away, Vector3::back()));
    // A zero start has no direction to turn from, so it takes the target's and grows by the length
    // limit of 0.5.
    EXPECT_EQ(Vector3::RotateTowards(Vector3::zero(), Vector3::up(), 1.0f, 0.5f), Vector3(0, 0.5f, 0));
}

TEST(VectorTest, SmoothDampConvergesWithoutOvershoot) {
    Vector3 pos = Vector3::zero(), vel = Vector3::zero();
    const Vector3 target{10, -5, 2};
    for (int i = 0; i < 400; ++i) {
        pos = Vector3::SmoothDamp(pos, target, vel, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
        // Positive once pos passes the plane through the target that faces away from the start at
        // the origin, which is how overshoot shows up in 3D.
        ASSERT_LE(Vector3::Dot(pos - target, target), 1e-4f) << "overshot at step " << i;
    }
    EXPECT_TRUE(Near(pos, target, 1e-3f));

    Vector3 v0 = Vector3::zero();
    // Both time values are zero here, so dividing by either would produce infinity or NaN.
    const Vector3 r0 = Vector3::SmoothDamp({1, 1, 1}, {2, 2, 2}, v0, 0.0f, Mathf::Infinity, 0.0f);
    EXPECT_TRUE(std::isfinite(r0.x) && std::isfinite(v0.x));
    Vector2 v2 = Vector2::zero();
    const Vector2 r2 = Vector2::SmoothDamp({1, 1}, {1, 1}, v2, 0.0f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(r2, Vector2(1, 1));
    EXPECT_TRUE(std::isfinite(v2.x) && std::isfinite(v2.y));
}

TEST(VectorTest, OrthoNormalize) {
    Vector3 n{0, 2, 0}, t{1, 1, 0}, b{1, 1, 1};
    // Works in order: n is only normalised, t loses its part along n, and b loses its parts along
    // both. So (1, 1, 0) becomes right, and (1, 1, 1) is left with just forward.
    Vector3::OrthoNormalize(n, t, b);
    EXPECT_EQ(n, Vector3::up());
    EXPECT_EQ(t, Vector3::right());
    EXPECT_EQ(b, Vector3::forward());
    // A tangent parallel to the normal is replaced by some perpendicular.
    Vector3 n2 = Vector3::up(), t2 = Vector3::up() * 3.0f;
    // Removing the normal's part from t2 leaves nothing, so a substitute is needed; the checks
    // accept any unit perpendicular.
    Vector3::OrthoNormalize(n2, t2);
    EXPECT_NEAR(t2.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(n2, t2), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
