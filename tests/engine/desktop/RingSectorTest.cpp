/*
 * Checks how an angle becomes a whole step from 0 to 360 and how the mesh for such a step is laid
 * out: its angles, radii, indices and closure.
 */
#include "engine/desktop/RingSector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(RingSectorTest, StepsAreWholeDegreesWithNothingAtOrBelowZero) {
    struct Case {
        float degrees;
        int step;
    } cases[] = {{0, 0}, {-40, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {0.2f, 1},
                 {179.5f, 180}, {360, 360}, {720, 360}};
    // A small positive angle still gives 1, NaN gives 0, and 720 is capped at 360.
    for (const auto& c : cases) EXPECT_EQ(RingSectorStep(c.degrees), c.step) << c.degrees;
}

TEST(RingSectorTest, ASectorSweepsClockwiseFromTheTopBetweenItsRadii) {
    EXPECT_TRUE(RingSectorMesh(0).indices.empty());
    MeshData quarter = RingSectorMesh(90);
    ASSERT_FALSE(quarter.indices.empty());
    EXPECT_EQ(quarter.indices.size() % 3, 0u);
    // A quarter turn clockwise from the top keeps x and y at or above 0.
    for (const Vector3& v : quarter.vertices) {
        EXPECT_GE(v.x, -1e-5f);
        EXPECT_GE(v.y, -1e-5f);
        const float r = std::sqrt(v.x * v.x + v.y * v.y);
        EXPECT_TRUE(std::abs(r - 1.0f) < 1e-4f || std::abs(r - kRingInnerRadius) < 1e-4f) << r;
    }
    EXPECT_NEAR(quarter.vertices.front().y, 1.0f, 1e-5f);
    // The second to last vertex is the outer one at the end angle: 90 degrees clockwise from the
    // top is (1, 0).
    EXPECT_NEAR(quarter.vertices[quarter.vertices.size() - 2].x, 1.0f, 1e-5f);
    for (auto i : quarter.indices) EXPECT_LT(i, quarter.vertices.size());

    // A full ring closes on itself.
    MeshData full = RingSectorMesh(360);
    const Vector3 first = full.vertices.front(), last = full.vertices[full.vertices.size() - 2];
    EXPECT_NEAR((first - last).magnitude(), 0.0f, 1e-4f);
}
