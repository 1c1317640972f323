// The colour loop, the camera-facing label and the guide arrow between two objects.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/ui/Effects/CameraFoward.h"
#include "game/ui/Effects/EffectCanh.h"
#include "game/ui/Guidance/ScrollingArrow.h"
#include "packages/core/TickableManager/TickManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class WorldEffectsTest : public testsupport::EngineTest {
protected:
    ~WorldEffectsTest() override {
        // The time scale is global, so a test that stops while paused must not leave the next one
        // frozen.
        Time::SetTimeScale(1);
        app.Shutdown();
    }
};

TEST_F(WorldEffectsTest, TheColourLoopVisitsEachColourInTurnAndStandsStillPaused) {
    auto mat = std::make_shared<Material>();
    // Black at the start, so any red or green seen later comes from the loop.
    mat->SetColor(Color::black());
    auto* effect = GameObject::Create("Glow")->AddComponent<EffectCanh>();
    effect->mat = mat;
    effect->colors = {Color(1, 0, 0), Color(0, 1, 0)};
    // Each step gives 0.3 s to the next colour, the next step starting as it lands.
    RunFor(0.3);
    // The bounds are loose because the frames need not end exactly when a colour lands.
    EXPECT_GT(mat->color().r, 0.6f);
    EXPECT_LT(mat->color().g, 0.3f);
    RunFor(0.3);
    EXPECT_GT(mat->color().g, 0.6f);
    EXPECT_LT(mat->color().r, 0.4f);
    // The third step wraps from the last colour to the first.
    RunFor(0.3);
    EXPECT_GT(mat->color().r, 0.6f) << "back to the first";
    EXPECT_LT(mat->color().g, 0.4f);
    Time::SetTimeScale(0);
    // Taken after the pause begins, so any later difference would mean the loop runs on unscaled
    // time.
    const Color held = mat->color();
    RunFor(1.0);
    EXPECT_EQ(mat->color(), held);
    Time::SetTimeScale(1);
    // Without colours the loop ends and its object lives on; destroyed, the loop stops with it.
    auto* empty = GameObject::Create("Empty")->AddComponent<EffectCanh>();
    empty->mat = std::make_shared<Material>();
    RunFor(0.5);
    Object::Destroy(effect->gameObject());
    // Longer than two colour steps, so a loop that outlived its object would have run again by
    // now.
    RunFor(0.7);
    SUCCEED();
}

TEST_F(WorldEffectsTest, ALabelFacesTheWayTheCameraLooksAndFindsACameraThatComesLater) {
    GameObject::Create("Ticks")->AddComponent<Ostrel::Core::TickManager>();
    // No camera exists yet, so the label must go on ticking without one and keep looking.
    auto* label = GameObject::Create("Label")->AddComponent<CameraFoward>();
    RunFor(0.1);
    EXPECT_EQ(label->main.get(), nullptr);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    // Tilted and turned, so a label left at its default rotation cannot pass.
    cameraObject->transform()->SetRotation(Quaternion::Euler(20, 135, 0));
    RunFor(0.1);
    ASSERT_NE(label->main.get(), nullptr);
    // The label copies the camera's direction and does not turn towards its position, so the two
    // forward vectors must match wherever the label stands.
    const Vector3 want = cameraObject->transform()->forward(), got = label->transform()->forward();
    EXPECT_LT((want - got).magnitude(), 1e-3f);
}

TEST_F(WorldEffectsTest, TheGuideArrowRunsTwoMetresAboveFromThePlayerToTheGoal) {
    GameObject* player = GameObject::Create("Player");
    GameObject* goal = GameObject::Create("Goal");
    goal->transform()->SetPosition({10, 0, 0});
    GameObject* go = GameObject::Create("Arrow");
    auto* line = go->AddComponent<LineRenderer>();
    auto* arrow = go->AddComponent<ArrowToTarget>();
    arrow->player = player->transform();
    arrow->target = goal->transform();
    arrow->line = line;
    arrow->arrowHead = GameObject::Create("Head");
    RunFor(0.1);
    // One point for each end, both raised 2 m above the objects.
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 2, 0));
    EXPECT_EQ(line->GetPosition(1), Vector3(10, 2, 0));
    // From (0, 2, 0) to (10, 2, 0), nine tenths of the way is (9, 2, 0). The head stops short of
    // the goal and points along the line.
    EXPECT_LT((arrow->arrowHead->transform()->position() - Vector3(9, 2, 0)).magnitude(), 1e-4f) << "nine tenths along";
    EXPECT_LT((arrow->arrowHead->transform()->forward() - Vector3(1, 0, 0)).magnitude(), 1e-4f);
    // The goal moves: the arrow follows; the goal gone: it stays where it was.
    goal->transform()->SetPosition({0, 0, 10});
    RunFor(0.1);
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 2, 10));
    // The arrow still refers to the destroyed goal, so it must notice the loss and leave the
    // line's last points alone.
    Object::Destroy(goal);
    RunFor(0.1);
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 2, 10));
}

}  // namespace
