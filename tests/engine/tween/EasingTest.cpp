/*
 * Checks the easing formulas and the keyframe curve as pure functions: a time goes in, a value
 * comes out, and no engine or frame loop is needed. Every easing kind is run through its start,
 * middle and end by one parameterized test, and separate tests cover optional parameters, enum
 * numbers and bad input. The curve tests compare values worked out by hand and then try the key
 * list with duplicates, bad indexes and unsorted keys.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

using namespace engine;

namespace {
struct EaseCase {
    Ease ease;
    float atHalf;
};

class EaseKinds : public ::testing::TestWithParam<EaseCase> {};

// The midpoint is what tells the kinds apart, since all of them share the same two ends with
// default parameters. It gets a looser tolerance because the expected values are rounded decimals.
TEST_P(EaseKinds, StartsAtZeroEndsAtOneAndPassesTheKnownMidpoint) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-4f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-5f);
}

// InQuad gives 0.5 squared, 0.25. From Sine to Bounce each Out kind mirrors its In kind, so their
// midpoints add up to 1, as in 0.292893 + 0.707107, and the InOut kinds cross at 0.5. Elastic and
// Back leave the range from 0 to 1, so their midpoints may be negative or above 1. The flash kinds
// follow no such mirror rule.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, EaseKinds,
    ::testing::Values(EaseCase{Ease::Unset, 0.5f}, EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.292893f},
                      EaseCase{Ease::OutSine, 0.707107f}, EaseCase{Ease::InOutSine, 0.5f},
                      EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                      EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                      EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InQuart, 0.0625f},
                      EaseCase{Ease::OutQuart, 0.9375f}, EaseCase{Ease::InOutQuart, 0.5f},
                      EaseCase{Ease::InQuint, 0.03125f}, EaseCase{Ease::OutQuint, 0.96875f},
                      EaseCase{Ease::InOutQuint, 0.5f}, EaseCase{Ease::InExpo, 0.03125f},
                      EaseCase{Ease::OutExpo, 0.96875f}, EaseCase{Ease::InOutExpo, 0.5f},
                      EaseCase{Ease::InCirc, 0.133975f}, EaseCase{Ease::OutCirc, 0.866025f},
                      EaseCase{Ease::InOutCirc, 0.5f}, EaseCase{Ease::InElastic, -0.015625f},
                      EaseCase{Ease::OutElastic, 1.015625f}, EaseCase{Ease::InOutElastic, 0.5f},
                      EaseCase{Ease::InBack, -0.0876975f}, EaseCase{Ease::OutBack, 1.0876975f},
                      EaseCase{Ease::InOutBack, 0.5f}, EaseCase{Ease::InBounce, 0.234375f},
                      EaseCase{Ease::OutBounce, 0.765625f}, EaseCase{Ease::InOutBounce, 0.5f},
                      EaseCase{Ease::Flash, 0.25f}, EaseCase{Ease::InFlash, 0.125f},
                      EaseCase{Ease::OutFlash, 0.375f}, EaseCase{Ease::InOutFlash, 0.25f}));

// Pins the enum's numbers, so inserting or reordering a kind fails here instead of silently
// changing what a stored number means. 35 is the last valid one.
TEST(Easing, KindNumbersMatchTheAuthoredList) {
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::InSine), 2);
    EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
    EXPECT_EQ(static_cast<int>(Ease::OutBack), 27);
    EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
    EXPECT_EQ(static_cast<int>(Ease::Flash), 32);
    EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
    EXPECT_TRUE(Easing::IsValid(35));
    EXPECT_FALSE(Easing::IsValid(36));
    EXPECT_FALSE(Easing::IsValid(-1));
}

// The third argument means something different per kind: overshoot for Back, number of flashes for
// Flash, amplitude for Elastic.
TEST(Easing, ParametersChangeBackAndFlashKinds) {
    // No overshoot: a plain cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // An even number of flashes ends back on the start value, an odd one on the end value.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f, 2.0f), 0.0f, 1e-5f);
    // Three flashes go up, down and up again, which leaves the value at the end.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f, 3.0f), 1.0f, 1e-5f);
    // Elastic with a larger amplitude swings further past the end.
    EXPECT_GT(std::fabs(Easing::Evaluate(Ease::OutElastic, 0.1f, 2.0f) - 1.0f),
              std::fabs(Easing::Evaluate(Ease::OutElastic, 0.1f) - 1.0f));
}

TEST(Easing, OutOfRangeInputsAreSafe) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, -1.0f), 0.0f);
    // Time is clamped before the formula runs. Unclamped, OutQuad at 2 would give 1 - (1 - 2)^2 =
    // 0 instead of 1.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 2.0f), 1.0f);
    // NaN fails every ordered comparison, so a simple clamp can let it through; it has to count as
    // the start.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, NAN), 0.0f);
    // A number outside the list (bad data) eases linearly.
    EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(99), 0.25f), 0.25f);
}

TEST(AnimationCurve, EvaluatesHermiteBetweenKeysAndHoldsOutside) {
    // The slope is 4 / 2 = 2, so time 0.5 gives 1. Times before 0 or after 2 hold the end values 0
    // and 4.
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    // Flat tangents at both keys reduce the Hermite formula to 3t^2 - 2t^3, which at 0.25 is
    // 0.1875 - 0.03125 = 0.15625.
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    struct Case { const AnimationCurve* curve; float t; float expected; };
    const Case cases[] = {
        {&linear, 0.5f, 1.0f},     {&linear, 1.0f, 2.0f},      {&linear, -3.0f, 0.0f},  {&linear, 9.0f, 4.0f},
        {&smooth, 0.25f, 0.15625f}, {&smooth, 0.5f, 0.5f},     {&smooth, 0.75f, 0.84375f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << "t=" << c.t;
}

TEST(AnimationCurve, KeysStaySortedAndEdgeCasesAreSafe) {
    AnimationCurve c;
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.0f);  // no keys
    EXPECT_EQ(c.AddKey(1.0f, 10.0f), 0);
    // AddKey returns the index where the key landed. This one sorts in front, so it also gets 0
    // and pushes the earlier key to index 1.
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(1.0f, 5.0f), -1);  // a key already sits there
    EXPECT_EQ(c.length(), 2);
    // The refused key must not have replaced the value 10 with its 5.
    EXPECT_FLOAT_EQ(c.keys()[1].value, 10.0f);
    // Indexes outside the list are ignored and leave both keys in place.
    c.RemoveKey(7);
    c.RemoveKey(-1);
    EXPECT_EQ(c.length(), 2);
    EXPECT_FLOAT_EQ(c.Evaluate(5.0f), 10.0f);

    // An infinite tangent makes a step: the previous value holds up to the next key.
    AnimationCurve step({Keyframe(0, 1, 0, INFINITY), Keyframe(1, 3, 0, 0)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 3.0f);

    // Keys given out of order are sorted.
    AnimationCurve unsorted({Keyframe(1, 1), Keyframe(0, 0)});
    EXPECT_FLOAT_EQ(unsorted.keys()[0].time, 0.0f);
}
}  // namespace
