/*
 * Checks the scalar math helpers: rounding, integer conversion, angle wrapping, interpolation,
 * powers of two, damping and noise. Most tests run a table of inputs and stream the input into the
 * failure message. The damping tests instead feed position and velocity back into the next call,
 * as a frame loop would. Edge inputs such as NaN, infinity, zero lengths and zero time steps have
 * defined results here, and callers may rely on them.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(MathfTest, RoundHalvesToEven) {
    struct Case { float in; int out; };
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 0.49999997f catches rounding
    // done as floor(x + 0.5), because that sum rounds up to 1 in float.
    const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
                          {0.49999997f, 0}, {2.5000002f, 3}, {-2.6f, -3}, {7.0f, 7}, {-0.0f, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
}

TEST(MathfTest, IntConversionsSaturateInsteadOfOverflowing) {
    // Casting an out-of-range float or a NaN to int is undefined in C++, so the helpers must test
    // the value first.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), 2147483647);
    // Spelled as a subtraction because 2147483648 does not fit in an int literal.
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), -2147483647 - 1);
    EXPECT_EQ(Mathf::CeilToInt(std::nanf("")), 0);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
}

TEST(MathfTest, DeltaAngleRepeatPingPong) {
    struct Delta { float a, b, out; };
    // The result is the shortest signed turn, and a half turn comes out as +180: from -540 to 0 is
    // 540, which wraps to 180.
    for (const Delta& c : {Delta{0, 90, 90}, Delta{0, 270, -90}, Delta{350, 10, 20}, Delta{10, 350, -20},
                           Delta{0, 180, 180}, Delta{720, 0, 0}, Delta{-540, 0, 180}, Delta{0, -190, 170}}) {
        const float d = Mathf::DeltaAngle(c.a, c.b);
        EXPECT_NEAR(d, c.out, 1e-4f) << c.a << " -> " << c.b;
        EXPECT_GE(d, -180.0f);
        EXPECT_LE(d, 180.0f);
    }
    struct Wrap { float t, len, repeat, pingPong; };
    // PingPong has a period of twice the length: for length 3, t = 4 is one past the peak and
    // gives 2. Negative t still lands in range, so Repeat(-1, 3) is 2. Length 0 gives 0 instead of
    // a division by zero.
    for (const Wrap& c : {Wrap{0, 3, 0, 0}, Wrap{1, 3, 1, 1}, Wrap{3, 3, 0, 3}, Wrap{4, 3, 1, 2}, Wrap{7, 3, 1, 1},
                          Wrap{-1, 3, 2, 1}, Wrap{-0.5f, 1, 0.5f, 0.5f}, Wrap{5, 0, 0, 0}}) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.len), c.repeat, 1e-5f) << c.t << " " << c.len;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.len), c.pingPong, 1e-5f) << c.t << " " << c.len;
    }
}

TEST(MathfTest, LerpFamily) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.5f), 3);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 2), 4);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 2), 6);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 9), 1);
    // Equal end points leave no range to divide by, so the result is 0 whatever the value.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
    // The short turn from 350 to 10 is +20, so halfway is 360; the result is not wrapped to 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    // A step larger than the remaining 20 degrees returns the target as given, 10 rather than 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10, 1e-4f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, scaled by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
}

TEST(MathfTest, SmallHelpers) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);  // mixed types clamp in float
    EXPECT_EQ(Mathf::Max(2, 2.5f), 2.5f);
    EXPECT_EQ(Mathf::Clamp(3.0, 0.0, 2.0), 2.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // The element type is written out because an empty brace list gives the compiler nothing to
    // deduce from.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Halving it underflows to zero, so this is not the machine epsilon near 1 and is too small to
    // serve as a rounding tolerance.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
}

TEST(MathfTest, PowersOfTwo) {
    struct Case { int in, next, closest; bool isPow; };
    // 19 is 3 from 16 and 13 from 32, so 16 is closest; 3 is a tie between 2 and 4 and goes up.
    // Zero and negatives give 0. For the largest int the next power, 2^31, does not fit, so the
    // result stops at 2^30.
    for (const Case& c : {Case{0, 0, 0, false}, Case{1, 1, 1, true}, Case{3, 4, 4, false}, Case{5, 8, 4, false},
                          Case{7, 8, 8, false}, Case{19, 32, 16, false}, Case{139, 256, 128, false},
                          Case{256, 256, 256, true}, Case{-4, 0, 0, false}, Case{2147483647, 1 << 30, 1 << 30, false}}) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPow) << c.in;
    }
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    float pos = 0.0f, vel = 0.0f;
    for (int i = 0; i < 300; ++i) {
        pos = Mathf::SmoothDamp(pos, 10.0f, vel, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // ASSERT ends the test at the first overshoot instead of reporting each later step as
        // well.
        ASSERT_LE(pos, 10.0f) << "step " << i;
    }
    EXPECT_NEAR(pos, 10.0f, 1e-3f);

    // Huge steps land on the target instead of overshooting it.
    pos = 0.0f;
    vel = 0.0f;
    pos = Mathf::SmoothDamp(pos, 10.0f, vel, 0.1f, Mathf::Infinity, 5.0f);
    EXPECT_LE(pos, 10.0f);

    // maxSpeed caps the speed.
    pos = 0.0f;
    vel = 0.0f;
    pos = Mathf::SmoothDamp(pos, 100.0f, vel, 1.0f, 2.0f, 0.1f);
    // At most 2 units per second for 0.1 seconds is 0.2, plus a little room for rounding.
    EXPECT_LE(pos, 0.2f + 1e-4f);
}

TEST(MathfTest, SmoothDampDegenerateTimesStayFinite) {
    struct Case { float smoothTime, dt; };
    // Zero smoothing time and zero time step are both possible divisors, alone and together.
    for (const Case& c : {Case{0, 0.016f}, Case{0.3f, 0}, Case{0, 0}}) {
        float vel = 0.0f;
        const float r = Mathf::SmoothDamp(1.0f, 5.0f, vel, c.smoothTime, Mathf::Infinity, c.dt);
        EXPECT_TRUE(std::isfinite(r) && std::isfinite(vel)) << c.smoothTime << " " << c.dt;
        EXPECT_GE(r, 1.0f);
        EXPECT_LE(r, 5.0f);
        // Already at the target.
        vel = 0.0f;
        const float s = Mathf::SmoothDamp(5.0f, 5.0f, vel, c.smoothTime, Mathf::Infinity, c.dt);
        EXPECT_EQ(s, 5.0f);
        EXPECT_EQ(vel, 0.0f);
    }
}

TEST(MathfTest, SmoothDampAngleTakesTheShortWay) {
    float angle = 350.0f, vel = 0.0f;
    for (int i = 0; i < 200; ++i) angle = Mathf::SmoothDampAngle(angle, 10.0f, vel, 0.2f, Mathf::Infinity, 0.02f);
    // Compared through DeltaAngle because the angle is not wrapped and settles near 370, not 10.
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-2f);
    EXPECT_GT(angle, 300.0f);  // went up through 360, not down through 180
}

TEST(MathfTest, PerlinNoiseIsDeterministicSmoothAndInRange) {
    // Start inverted so that the samples pull both limits inward to the real range.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        // Runs from -300 to about 392, so negative coordinates are covered too.
        const float x = static_cast<float>(i) * 0.173f - 300.0f;
        const float y = static_cast<float>(i % 97) * 0.311f;
        const float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        lo = Mathf::Min(lo, n);
        hi = Mathf::Max(hi, n);
        EXPECT_EQ(n, Mathf::PerlinNoise(x, y));
        EXPECT_LT(Mathf::Abs(Mathf::PerlinNoise(x + 0.001f, y) - n), 0.01f);
    }
    EXPECT_LT(lo, 0.3f);  // it actually varies
    EXPECT_GT(hi, 0.7f);
    // Gradient noise is zero at whole-number lattice points, which becomes 0.5 after mapping to
    // 0..1.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.5f);
    EXPECT_TRUE(std::isfinite(Mathf::PerlinNoise(1e30f, -1e30f)));
    // Infinity has no cell or fraction to interpolate with, so the midpoint is returned.
    EXPECT_EQ(Mathf::PerlinNoise(Mathf::Infinity, 0.0f), 0.5f);
}

}  // namespace
}  // namespace engine
