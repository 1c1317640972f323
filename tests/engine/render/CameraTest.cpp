/*
 * Checks the camera maths by projecting known points and boxes and comparing the results with
 * values worked out by hand. Frustum planes and pixel coordinates both depend on the Screen size,
 * so the tests that use them set a resolution before anything else. The cameras are real objects
 * in the scene, and the test of the main camera relies on how their tag, depth, enabled and active
 * states combine.
 */
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

class CameraTest : public EngineTest {
protected:
    // The default tag makes the new camera a candidate for Camera::main(); pass another tag to
    // keep it out.
    Camera* MakeCamera(const Vector3& pos, const Quaternion& rot = Quaternion::identity(), std::string tag = "MainCamera") {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(std::move(tag));
        go->transform()->SetPositionAndRotation(pos, rot);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, FrustumPlanesAgainstKnownBoxes) {
    // A square screen gives an aspect of 1, so the 90 degree field of view holds both ways and the
    // side planes are |x| = z and |y| = z.
    Screen::SetResolution(1000, 1000);
    Camera* cam = MakeCamera({0, 0, 0});
    cam->SetFieldOfView(90);
    cam->SetNearClipPlane(1);
    cam->SetFarClipPlane(100);
    const auto planes = GeometryUtility::CalculateFrustumPlanes(cam);

    // Order: left, right, bottom, top, near, far; normals point inwards.
    const Vector3 inward[6] = {Vector3(1, 0, 1).normalized(), Vector3(-1, 0, 1).normalized(), Vector3(0, 1, 1).normalized(),
                               Vector3(0, -1, 1).normalized(), Vector3::forward(), Vector3::back()};
    for (int i = 0; i < 6; ++i) EXPECT_LT((planes[i].normal - inward[i]).magnitude(), 1e-4f) << "plane " << i;
    EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, 1}), 0.0f, 1e-4f);
    EXPECT_NEAR(planes[5].GetDistanceToPoint({0, 0, 100}), 0.0f, 1e-3f);

    // The box left of the view has its centre at (-30 + 10) / sqrt(2), about -14.1, from the left
    // plane, well beyond its own reach. The box around the camera has no corner inside the
    // frustum, so testing corners alone would miss it.
    struct Case { const char* what; Bounds box; bool visible; };
    const Case cases[] = {
        {"ahead", Bounds({0, 0, 10}, {1, 1, 1}), true},
        {"behind", Bounds({0, 0, -10}, {1, 1, 1}), false},
        {"left of the view", Bounds({-30, 0, 10}, {2, 2, 2}), false},
        {"above the view", Bounds({0, 30, 10}, {2, 2, 2}), false},
        {"straddles the left plane", Bounds({-10, 0, 10}, {2, 2, 2}), true},
        {"straddles the near plane", Bounds({0, 0, 1}, {1, 1, 1}), true},
        {"beyond the far plane", Bounds({0, 0, 150}, {10, 10, 10}), false},
        {"straddles the far plane", Bounds({0, 0, 100}, {10, 10, 10}), true},
        {"encloses the camera", Bounds({0, 0, 0}, {500, 500, 500}), true},
    };
    for (const Case& c : cases) EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, c.box), c.visible) << c.what;

    // Turned to face -X, the "behind" box is now left of the view, the one at -X is ahead.
    cam->transform()->SetRotation(Quaternion::Euler(0, -90, 0));
    // The planes are worked out afresh, since the earlier set describes the view before the turn.
    const auto turned = GeometryUtility::CalculateFrustumPlanes(cam);
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(turned, Bounds({-10, 0, 0}, {1, 1, 1})));
    // This box was ahead before; facing -X, the camera's right is +Z, so it now falls outside the
    // right plane.
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(turned, Bounds({0, 0, 10}, {1, 1, 1})));
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Screen::SetResolution(1280, 720);
    struct Case { bool ortho; Vector3 pos; Vector3 euler; };
    const Case cases[] = {{false, {0, 0, 0}, {0, 0, 0}}, {false, {3, 5, -7}, {20, 135, 0}}, {true, {1, 2, 3}, {0, 45, 0}}};
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.pos, Quaternion::Euler(c.euler));
        cam->SetOrthographic(c.ortho);
        EXPECT_NEAR(cam->aspect(), 1280.0f / 720.0f, 1e-5f);

        // The centre of the screen is straight ahead.
        const Vector3 ahead = c.pos + cam->transform()->forward() * 10.0f;
        const Vector3 centre = cam->WorldToScreenPoint(ahead);
        EXPECT_NEAR(centre.x, 640, 1e-2f);
        EXPECT_NEAR(centre.y, 360, 1e-2f);
        // The z of a screen point is the distance along the camera's forward axis in world units,
        // so 10 units ahead gives 10.
        EXPECT_NEAR(centre.z, 10, 1e-3f);

        for (const Vector3 s : {Vector3(0, 0, 5), Vector3(100, 600, 2), Vector3(1279, 1, 50)}) {
            const Vector3 w = cam->ScreenToWorldPoint(s);
            const Vector3 back = cam->WorldToScreenPoint(w);
            EXPECT_LT((back - s).magnitude(), 1e-2f) << s.ToString();
            // The ray through the pixel passes through the same world point.
            const Ray ray = cam->ScreenPointToRay(s);
            const Vector3 toPoint = w - ray.origin;
            // The cross product of two unit vectors is the sine of the angle between them. It also
            // vanishes for opposite directions, so the next check makes sure the ray points
            // forward.
            EXPECT_LT(Vector3::Cross(ray.direction, toPoint.normalized()).magnitude(), 1e-3f) << s.ToString();
            EXPECT_GT(Vector3::Dot(ray.direction, cam->transform()->forward()), 0.0f);
        }
        // The ray starts on the near plane.
        const Ray r = cam->ScreenPointToRay(Vector2(640, 360));
        EXPECT_LT((r.origin - (c.pos + cam->transform()->forward() * cam->nearClipPlane())).magnitude(), 1e-3f);
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, MainIsTheDeepestEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera({0, 0, 0});
    Camera* b = MakeCamera({0, 0, 0});
    Camera* untagged = MakeCamera({0, 0, 0}, Quaternion::identity(), "Untagged");
    a->SetDepth(-1);
    b->SetDepth(2);
    untagged->SetDepth(10);
    // The untagged camera has the greatest depth, 10, but is passed over; among the tagged ones 2
    // beats -1.
    EXPECT_EQ(Camera::main(), b);
    b->SetEnabled(false);
    EXPECT_EQ(Camera::main(), a);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    b->SetEnabled(true);
    Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    // Only the untagged camera is left: b is destroyed and a, though it still exists, is on an
    // inactive object.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(CameraTest, ViewportRectAndAspect) {
    Screen::SetResolution(800, 600);
    Camera* cam = MakeCamera({0, 0, 0});
    cam->SetRect(Rect(0.5f, 0, 0.5f, 1));
    // The rect is given in fractions of the screen: half of 800 is 400, for both the left edge and
    // the width.
    EXPECT_EQ(cam->pixelRect(), Rect(400, 0, 400, 600));
    EXPECT_NEAR(cam->aspect(), 400.0f / 600.0f, 1e-6f);
    // The middle of the viewport is 400 + 400 / 2 = 600, not the screen's own middle at 400.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 5}).x, 600.0f, 1e-3f);
    cam->SetAspect(2);
    EXPECT_EQ(cam->aspect(), 2.0f);
    cam->ResetAspect();
    EXPECT_NEAR(cam->aspect(), 400.0f / 600.0f, 1e-6f);
    Screen::SetResolution(0, -5);  // clamped, never a zero-sized screen
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}
