/*
 * Checks how the 4x4 matrix stores its elements, how it is built from and split back into
 * position, rotation and scale, and how the projection and camera matrices map points. Matrices
 * act on column vectors, so in a product the right-hand factor is applied first. World space faces
 * +Z while camera view space looks down -Z, and the camera tests depend on that flip. Rotations
 * are compared as rotations, so the sign of an extracted quaternion does not matter.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using testutil::Near;
using testutil::SameRotation;

TEST(Matrix4x4Test, StorageIsColumnMajor) {
    // The flat index is column * 4 + row, while the two-argument operator takes row, then column.
    // Translation fills column 3, so its y is m[13], t[13] and t(1, 3).
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t[13], 2.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));
    Matrix4x4 s = Matrix4x4::identity();
    s.SetColumn(1, {5, 6, 7, 8});
    EXPECT_EQ(s.m[4], 5.0f);
    EXPECT_EQ(s(3, 1), 8.0f);
    EXPECT_THROW((void)s(4, 0), std::out_of_range);
    EXPECT_THROW((void)s[16], std::out_of_range);
    EXPECT_THROW((void)s.GetColumn(-1), std::out_of_range);
}

TEST(Matrix4x4Test, TrsInverseRoundTripAndDecomposition) {
    struct Case { Vector3 pos; Vector3 euler; Vector3 scale; };
    // The last case mirrors x. A matrix alone cannot show which axis was mirrored, so this relies
    // on the decomposition giving the negative sign to x.
    const Case cases[] = {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                          {{1, 2, 3}, {30, 45, 60}, {2, 3, 4}},
                          {{-5, 0, 10}, {0, 270, 10}, {0.5f, 0.5f, 0.5f}},
                          {{3, -1, 2}, {80, 10, 200}, {-2, 1, 1}}};
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.pos, q, c.scale);
        EXPECT_EQ(m * m.inverse(), Matrix4x4::identity()) << c.euler.ToString();
        EXPECT_EQ(m.inverse() * m, Matrix4x4::identity()) << c.euler.ToString();
        EXPECT_TRUE(Near(m.GetPosition(), c.pos));
        EXPECT_TRUE(Near(m.lossyScale(), c.scale));
        EXPECT_TRUE(SameRotation(m.rotation(), q));
        // Rotation and translation leave the determinant alone, so it is the product of the
        // scales: 24 for the second case and -2 for the mirrored one.
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-3f);
        EXPECT_EQ(m, Matrix4x4::Translate(c.pos) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale));

        const Vector3 p{0.3f, -2, 5};
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), c.pos + q * Vector3::Scale(c.scale, p)));
        // The bottom row of a TRS matrix gives w = 1, so the perspective divide changes nothing.
        EXPECT_TRUE(Near(m.MultiplyPoint(p), m.MultiplyPoint3x4(p)));
        // Directions ignore the translation part.
        EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p)));
        EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p));
    }
    // A zero scale on y cannot be undone; the inverse is the zero matrix, not an exception.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), Vector3::one()).transpose().transpose(),
              Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), Vector3::one()));
}

TEST(Matrix4x4Test, PerspectiveMapsNearAndFarToClipRange) {
    // With 90 degrees of vertical view the half height equals the depth, and aspect 2 doubles the
    // width, so (2, 1) at depth 1 is the near corner. Depth maps near to -1 and far to 1.
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    // View space looks down -Z.
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -1}), {0, 0, -1}));
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -100}), {0, 0, 1}, 1e-3f));
    EXPECT_TRUE(Near(p.MultiplyPoint({2, 1, -1}), {1, 1, -1}));  // corner of the near plane
    // A zero aspect ratio would divide by zero, so identity is returned.
    EXPECT_EQ(Matrix4x4::Perspective(60, 0, 1, 10), Matrix4x4::identity());

    const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0, 10);
    EXPECT_TRUE(Near(o.MultiplyPoint({2, 1, 0}), {1, 1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({-2, -1, -10}), {-1, -1, 1}));
}

TEST(Matrix4x4Test, LookAtAndCameraView) {
    const Vector3 from{0, 0, -10};
    const Matrix4x4 cam = Matrix4x4::LookAt(from, {10, 0, -10});
    EXPECT_TRUE(Near(cam.GetPosition(), from));
    EXPECT_TRUE(Near(cam.MultiplyVector(Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(Near(cam.MultiplyVector(Vector3::up()), Vector3::up()));
    // With no direction to face, the rotation falls back to identity.
    EXPECT_EQ(Matrix4x4::LookAt(from, from).rotation(), Quaternion::identity());

    // A point straight ahead of the camera lands on the centre of the screen, inside the depth range.
    const Matrix4x4 view = Matrix4x4::WorldToCameraMatrix(cam);
    // The camera faces +X, so its right is -Z; that is why the last check moves the point to z =
    // -11.
    const Matrix4x4 proj = Matrix4x4::Perspective(60, 1, 0.1f, 100);
    // The view matrix runs first, then the projection, and MultiplyPoint divides by w.
    const Vector3 ndc = (proj * view).MultiplyPoint({5, 0, -10});
    EXPECT_NEAR(ndc.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ndc.y, 0.0f, 1e-4f);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
    // Something to the camera's right appears on the right of the screen.
    EXPECT_GT((proj * view).MultiplyPoint({5, 0, -11}).x, 0.0f);
}

}  // namespace
}  // namespace engine
