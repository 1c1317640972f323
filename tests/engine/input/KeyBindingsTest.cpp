/*
 * Checks that a bound action runs once for each press of an injected key or of the right mouse
 * button, and not while the key is held or when the button is released.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyBindings.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class KeyBindingsTest : public testsupport::EngineTest {
protected:
    KeyBindingsTest() {
        app.GetSubsystem<InputSystem>();
        KeyBindings::Clear();
    }
    ~KeyBindingsTest() override { KeyBindings::Clear(); }
};

TEST_F(KeyBindingsTest, InjectedKeysAndTheRightButtonActOnceAtTheirDownEdge) {
    // The callbacks refer to these locals; the destructor's Clear() drops them before a later test
    // could run them. seenInFrame starts at -1 to tell an action that didn't run from one that saw
    // no key edge.
    int e = 0, right = 0, seenInFrame = -1;
    KeyBindings::Bind(KeyCode::E, "Use", [&] {
        ++e;
        seenInFrame = Input::GetKeyDown(KeyCode::E) ? 1 : 0;
    });
    KeyBindings::Bind(KeyCode::MouseRight, "Attack", [&] { ++right; });

    InputInjector::PressKey(KeyCode::E);
    Step();
    EXPECT_EQ(e, 1);
    EXPECT_EQ(seenInFrame, 1);  // the frame's key state is already in place
    Step(3);  // held: no repeat
    EXPECT_EQ(e, 1);
    InputInjector::ReleaseKey(KeyCode::E);
    InputInjector::PressKey(KeyCode::E);  // released and pressed again within one frame
    // Three frames give a deferred edge time to arrive, and still the count rises by just one.
    Step(3);
    EXPECT_EQ(e, 2);

    InputInjector::PressMouseButton(0);
    Step();
    EXPECT_EQ(right, 0);
    InputInjector::PressMouseButton(1);
    Step();
    EXPECT_EQ(right, 1);
    InputInjector::ReleaseMouseButton(1);
    Step(2);
    EXPECT_EQ(right, 1);
}

}  // namespace
