/*
 * Drives the input state through injected keys, mouse and touches and checks what Input reports
 * frame by frame. Injected events take effect at the next Step(), which also ends the edges,
 * deltas and phases of the frame before. The tests therefore inject first, step and then read,
 * since a query before the step would still show the old frame.
 */
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

class InputTest : public EngineTest {};

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    InputInjector::PressKey(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    InputInjector::ReleaseKey(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

// An up edge in the same frame as the press is held back to the next frame, so a quick tap shows
// as down first and then up.
TEST_F(InputTest, PressAndReleaseInOneFrameKeepBothEdges) {
    InputInjector::PressKey(KeyCode::F1);
    InputInjector::ReleaseKey(KeyCode::F1);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F1));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::F1));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F1));
    EXPECT_FALSE(Input::GetKey(KeyCode::F1));

    InputInjector::PressMouseButton(0);
    InputInjector::ReleaseMouseButton(0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(7));  // out of range is simply false
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST_F(InputTest, AxesFromKeys) {
    struct Case { std::vector<KeyCode> keys; float h, v; };
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::A, KeyCode::LeftArrow}, -1, 0},  // two keys of one side do not add up
        {{KeyCode::A, KeyCode::D}, 0, 0},
        {{KeyCode::W, KeyCode::RightArrow}, 1, 1},
        {{KeyCode::S}, 0, -1},
    };
    for (const Case& c : cases) {
        for (KeyCode k : c.keys) InputInjector::PressKey(k);
        Step();
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.h);
        EXPECT_EQ(Input::GetAxis("Vertical"), c.v);
        // Release and step, so that the next case starts with no key held.
        for (KeyCode k : c.keys) InputInjector::ReleaseKey(k);
        Step();
    }
    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    InputInjector::TouchBegin(3, {100, 100});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputInjector::TouchMove(3, {110, 95});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (100, 100) to (110, 95) is (10, -5); rawPosition stays where the touch began.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -5));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, Vector2(100, 100));
    InputInjector::TouchEnd(3);
    Step();
    // An ended touch is still listed for this frame and drops out in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);

    // A touch that begins and ends within one frame still shows both phases.
    InputInjector::TouchBegin(0, {5, 5});
    InputInjector::TouchEnd(0);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    Step();
    InputInjector::TouchBegin(1, {8, 5});  // quick second tap nearby
    Step();
    // The second tap counts on from the first although its finger id differs; it lies 3 away and
    // follows within a few frames.
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
}

TEST_F(InputTest, TwoFingersAndCancel) {
    InputInjector::TouchBegin(0, {10, 10});
    InputInjector::TouchBegin(1, {900, 10});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The cancel is injected before the move, yet the touches stay in the order in which they
    // began.
    InputInjector::TouchCancel(1);
    InputInjector::TouchMove(0, {20, 10});
    Step();
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Canceled);
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch and an error
    EXPECT_TRUE(logs.Contains(LogType::Error, "out of range"));
}

TEST_F(InputTest, MousePositionDeltaAndScroll) {
    InputInjector::SetMousePosition({100, 50});
    Step();
    InputInjector::SetMousePosition({130, 40});
    InputInjector::Scroll({0, 1});
    Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 40, 0));
    // The axis is the plain difference in position, 130 - 100 = 30 and 40 - 50 = -10.
    EXPECT_EQ(Input::GetAxis("Mouse X"), 30.0f);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), -10.0f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 1));
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, ReleaseAllEndsHeldInput) {
    InputInjector::PressKey(KeyCode::W);
    InputInjector::TouchBegin(0, {1, 1});
    Step();
    // A held key gets an ordinary up edge, but a touch is cancelled instead of ended, so that it
    // can be told from a finger that was lifted.
    InputInjector::ReleaseAll();
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}
