/*
 * Gives the math tests tolerance checks that return a GoogleTest AssertionResult, so a failing
 * EXPECT_TRUE prints both operands.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::testutil {

// The tolerance bounds the distance between the points, not each component. A NaN distance fails
// because the comparison is false.
inline ::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    if (Vector3::Distance(a, b) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

// Same rotation: q and -q count as equal.
inline ::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b, float tolDeg = 0.01f) {
    if (Quaternion::Angle(a, b) <= tolDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " vs " << b.ToString() << " ("
                                         << Quaternion::Angle(a, b) << " deg apart)";
}

}  // namespace engine::testutil
