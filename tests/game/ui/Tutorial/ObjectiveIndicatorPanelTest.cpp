#include "game/ui/Tutorial/ObjectiveIndicatorPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/game/ui/UiGameFixture.h"

using namespace engine;

namespace {

class ObjectiveIndicatorPanelTest : public uitest::UiGameTest {
protected:
    ObjectiveIndicatorPanelTest() {
        Lifecycle::Batch batch;
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        fire = GameObject::Create("Campfire")->transform();
        panel = MakePanel<ObjectiveIndicatorPanel>("Indicator", {1280, 720});
        panel->indicator = MakeImage(panel, "Arrow", {0, 0}, {30, 40});
        panel->campfireIcon = MakeImage(panel, "Icon", {0, 0}, {30, 30});
        panel->campfire = fire;
    }
    bool ArrowShown() const { return panel->indicator->gameObject()->activeSelf(); }
    bool IconShown() const { return panel->campfireIcon->gameObject()->activeSelf(); }
    Vector3 Arrow() const { return panel->indicator->transform()->position(); }
    Vector3 Icon() const { return panel->campfireIcon->transform()->position(); }

    Camera* camera = nullptr;
    Transform* fire = nullptr;
    ObjectiveIndicatorPanel* panel = nullptr;
};

TEST_F(ObjectiveIndicatorPanelTest, IconOnScreenArrowOnTheEdgeOffScreenChangingOnlyOnCrossings) {
    Step();
    panel->Show();
    RunFor(0.2);
    // Off screen before it was ever on: the authored arrow stays as it is.
    fire->SetPosition({-40, 0, 5});
    panel->Place(*camera);
    EXPECT_TRUE(ArrowShown());
    EXPECT_FALSE(panel->targetIsOnScreen);

    // Ahead: the icon only, at the fire's screen point.
    fire->SetPosition({0, 0, 10});
    panel->Place(*camera);
    EXPECT_TRUE(panel->targetIsOnScreen);
    EXPECT_TRUE(IconShown());
    EXPECT_FALSE(ArrowShown());
    EXPECT_NEAR(Icon().x, 640, 1);
    EXPECT_NEAR(Icon().y, 360, 1);

    // Left: the arrow 30 px in from the left edge, pointing left; the icon 30 further in.
    fire->SetPosition({-40, 0, 5});
    panel->Place(*camera);
    EXPECT_TRUE(ArrowShown());
    EXPECT_TRUE(IconShown());
    EXPECT_NEAR(Arrow().x, 30, 1);
    EXPECT_NEAR(Arrow().y, 360, 1);
    EXPECT_NEAR(panel->angle, 270, 0.5f);
    EXPECT_NEAR(Icon().x, 60, 1);
    // Staying off screen changes nothing shown.
    panel->indicator->gameObject()->SetActive(false);
    panel->Place(*camera);
    EXPECT_FALSE(ArrowShown());
    panel->indicator->gameObject()->SetActive(true);

    // Behind and to the left: its mirrored screen point is still to the left, never off screen.
    fire->SetPosition({-3, 0, -10});
    panel->Place(*camera);
    EXPECT_FALSE(panel->targetIsOnScreen);
    EXPECT_LT(Arrow().x, 640);
    EXPECT_GE(Arrow().x, 0);
    EXPECT_GE(Arrow().y, 0);
    EXPECT_LE(Arrow().y, 720);

    // On the left edge exactly (viewport x 0) is off screen.
    const Vector3 edge = camera->ViewportToWorldPoint({0, 0.5f, 10});
    fire->SetPosition(edge);
    panel->Place(*camera);
    EXPECT_FALSE(panel->targetIsOnScreen);

    // No campfire: nothing moves.
    panel->campfire.Reset();
    const Vector3 before = Arrow();
    panel->Place(*camera);
    EXPECT_EQ(Arrow(), before);
}

}  // namespace
