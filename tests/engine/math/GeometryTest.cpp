/*
 * Pins down the numeric behaviour of the rectangle, box, plane and ray types with hand-worked
 * GoogleTest cases. Boundary rules get much of the attention: which edges count as inside, whether
 * touching shapes overlap, and what a plane raycast writes on a miss. Two tests edit one object
 * step by step, so their later expectations depend on the earlier edits and their order matters.
 * The tests share no state with each other.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using testutil::Near;

TEST(RectTest, EdgesAndContainment) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 10);
    EXPECT_EQ(r, Rect(1, 2, 4, 8));
    EXPECT_EQ(r.center(), Vector2(3, 6));
    EXPECT_EQ(r.max(), Vector2(5, 10));
    r.SetXMin(0);  // right edge stays
    EXPECT_EQ(r, Rect(0, 2, 5, 8));
    // The lower edge stays at y = 2, so the height becomes 4 - 2 = 2.
    r.SetYMax(4);
    EXPECT_EQ(r, Rect(0, 2, 5, 2));
    // Moving the centre keeps the size: a 5 x 2 rect centred on the origin starts at (-2.5, -1).
    r.SetCenter({0, 0});
    EXPECT_EQ(r.position(), Vector2(-2.5f, -1));

    const Rect box(0, 0, 10, 10);
    struct Case { Vector2 p; bool inside; };
    // Minimum edges are inside and maximum edges are outside, so rects that share an edge do not
    // both claim a point on it.
    for (const Case& c : {Case{{0, 0}, true}, Case{{5, 5}, true}, Case{{10, 5}, false}, Case{{5, 10}, false},
                          Case{{-0.1f, 5}, false}, Case{{9.99f, 9.99f}, true}}) {
        EXPECT_EQ(box.Contains(c.p), c.inside) << c.p.ToString();
    }
    // Covers the same 0..10 square as box but with negative sizes. The plain queries treat it as
    // empty; passing true makes them accept inverted extents.
    const Rect flipped(10, 10, -10, -10);
    EXPECT_FALSE(flipped.Contains(Vector2(5, 5)));
    EXPECT_TRUE(flipped.Contains(Vector2(5, 5), true));

    EXPECT_TRUE(box.Overlaps(Rect(9, 9, 5, 5)));
    EXPECT_FALSE(box.Overlaps(Rect(10, 0, 5, 5)));  // touching edges only
    EXPECT_FALSE(box.Overlaps(flipped));
    EXPECT_TRUE(box.Overlaps(flipped, true));

    const Rect area(10, 20, 100, 50);
    EXPECT_EQ(Rect::NormalizedToPoint(area, {0.5f, 0.2f}), Vector2(60, 30));
    // Inputs are clamped to 0..1 first, so (2, -1) acts as (1, 0) and gives (110, 20).
    EXPECT_EQ(Rect::NormalizedToPoint(area, {2, -1}), Vector2(110, 20));
    EXPECT_EQ(Rect::PointToNormalized(area, {60, 30}), Vector2(0.5f, 0.2f));
    // A zero-sized rect would mean dividing by zero; the expected answer is zero on both axes.
    EXPECT_EQ(Rect::PointToNormalized(Rect(0, 0, 0, 0), {1, 1}), Vector2(0, 0));
}

TEST(BoundsTest, BasicQueries) {
    // The second argument is the full size, so the extents are half of it.
    Bounds b({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    // Unlike Rect, a point on the maximum corner is inside.
    EXPECT_TRUE(b.Contains({1, 2, 3}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_EQ(b.ClosestPoint({5, 0, -10}), Vector3(1, 0, -3));
    EXPECT_EQ(b.ClosestPoint({0.5f, 0.5f, 0.5f}), Vector3(0.5f, 0.5f, 0.5f));
    // The nearest point is (1, 0, 0), which is 3 away, and the result is squared.
    EXPECT_FLOAT_EQ(b.SqrDistance({4, 0, 0}), 9.0f);
    EXPECT_EQ(b.SqrDistance({0, 0, 0}), 0.0f);

    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(b.max(), Vector3(5, 2, 3));
    b.Encapsulate(Bounds({0, 10, 0}, {2, 2, 2}));
    EXPECT_EQ(b.max(), Vector3(5, 11, 3));
    // The amount is added to the total size, so each face moves by half of it: 5 becomes 6, not 7.
    b.Expand(2.0f);
    EXPECT_EQ(b.max(), Vector3(6, 12, 4));
    b.SetMinMax({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(b.center, Vector3(1, 1, 1));
    EXPECT_EQ(b.size(), Vector3(2, 2, 2));

    EXPECT_TRUE(b.Intersects(Bounds({3, 1, 1}, {2, 2, 2})));  // touching
    EXPECT_FALSE(b.Intersects(Bounds({3.1f, 1, 1}, {2, 2, 2})));
}

TEST(BoundsTest, IntersectRay) {
    // Spans z from 9 to 11, which gives the distance of 9 in the first case.
    const Bounds b({0, 0, 10}, {2, 2, 2});
    struct Case { Vector3 origin, dir; bool hit; float distance; };
    for (const Case& c : {Case{{0, 0, 0}, Vector3::forward(), true, 9},
                          Case{{0, 0, 0}, Vector3::back(), false, 0},
                          Case{{0, 5, 0}, Vector3::forward(), false, 0},
                          Case{{0, 0, 10}, Vector3::up(), true, 0},  // starts inside
                          Case{{-5, 0, 10}, {1, 0, 0}, true, 4},
                          Case{{5, 5, 5}, {-5, -5, 4}, true, Vector3(-5, -5, 4).magnitude()}}) {  // enters at (0, 0, 9)
        // The value is compared only on hits; this test sets no rule for what a miss leaves here.
        float d = -1;
        EXPECT_EQ(b.IntersectRay(Ray(c.origin, c.dir), d), c.hit) << c.origin.ToString() << c.dir.ToString();
        if (c.hit) {
            EXPECT_NEAR(d, c.distance, 1e-4f);
        }
    }
}

TEST(PlaneTest, ConstructionAndDistances) {
    // The normal is given with length 3 and must be normalised. The stored distance is minus the
    // dot product of normal and point, here -2, so the signed distance of a point is dot(normal,
    // p) + distance: 7 - 2 = 5.
    const Plane ground(Vector3::up() * 3.0f, Vector3(0, 2, 0));
    EXPECT_EQ(ground.normal, Vector3::up());
    EXPECT_FLOAT_EQ(ground.distance, -2.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 7, 1}), 5.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({0, 0, 0}), -2.0f);
    EXPECT_TRUE(ground.GetSide({0, 3, 0}));
    // A point exactly on the plane does not count as the positive side.
    EXPECT_FALSE(ground.GetSide({0, 2, 0}));
    EXPECT_TRUE(ground.SameSide({0, 3, 0}, {9, 9, 9}));
    EXPECT_FALSE(ground.SameSide({0, 3, 0}, {0, 0, 0}));
    EXPECT_EQ(ground.ClosestPointOnPlane({4, 9, -1}), Vector3(4, 2, -1));

    // Clockwise as seen from above in a left-handed frame: normal points up.
    const Plane tri(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_EQ(tri.normal, Vector3::up());
    EXPECT_FLOAT_EQ(tri.distance, -1.0f);

    const Plane down = ground.flipped();
    EXPECT_EQ(down.normal, Vector3::down());
    EXPECT_FLOAT_EQ(down.GetDistanceToPoint({0, 0, 0}), 2.0f);
    // Translating moves the plane with the translation.
    const Plane raised = Plane::Translate(ground, {7, 1, 0});
    // Only the part of the shift along the normal matters, so the plane goes from y = 2 to y = 3.
    EXPECT_FLOAT_EQ(raised.GetDistanceToPoint({0, 3, 0}), 0.0f);
}

TEST(PlaneTest, Raycast) {
    const Plane ground(Vector3::up(), 0.0f);
    struct Case { Vector3 origin, dir; bool hit; float enter; };
    // A plane behind the origin returns false yet still writes the negative distance, -10. A
    // parallel ray writes 0.
    for (const Case& c : {Case{{0, 10, 0}, Vector3::down(), true, 10}, Case{{0, 10, 0}, {1, -1, 0}, true, 14.142136f},
                          Case{{0, 10, 0}, Vector3::up(), false, -10}, Case{{0, 10, 0}, Vector3::right(), false, 0}}) {
        // A value no case expects, so a call that forgets to write the output fails.
        float enter = 123;
        EXPECT_EQ(ground.Raycast(Ray(c.origin, c.dir), enter), c.hit) << c.dir.ToString();
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
}

TEST(RayTest, NormalisesDirection) {
    const Ray r({1, 0, 0}, {0, 0, 5});
    EXPECT_EQ(r.direction, Vector3::forward());
    EXPECT_EQ(r.GetPoint(2.5f), Vector3(1, 0, 2.5f));
}

}  // namespace
}  // namespace engine
