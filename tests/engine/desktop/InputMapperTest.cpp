// Desktop input in, what the touch game sees out: joystick vector, look-pad drag, taps, bound keys.
#include "engine/desktop/InputMapper.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchField.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using Kind = DesktopInputEvent::Kind;

namespace {
// Puts a joystick, a look pad and a button on a 1280 by 720 canvas, with window and screen the
// same size so that window and screen positions differ just in the direction of y.
class InputMapperTest : public testsupport::EngineTest {
protected:
    InputMapperTest() {
        Screen::SetResolution(1280, 720);
        mapper.SetWindowSize(1280, 720);
        GameObject* c = GameObject::Create("Canvas");
        c->AddComponent<RectTransform>();
        c->AddComponent<Canvas>();
        c->AddComponent<GraphicRaycaster>();
        // Rect() parents its objects to this canvas, so it must be set before the first widget is
        // made.
        canvas = c;
        joystick = Rect("Stick", {-440, -200}, {200, 200})->AddComponent<Joystick>();
        // Covers x from 640 to 1280 at full height, the right half; the button ends at x = 600 and
        // so stays clear of it.
        look = Rect("Look", {320, 0}, {640, 720})->AddComponent<TouchField>();
        button = Rect("Jump", {-100, 250}, {120, 80})->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        // Bindings are static and outlast a test, so both ends of the fixture clear them; a
        // leftover callback would hold a dead fixture's this.
        KeyBindings::Clear();
    }
    ~InputMapperTest() override { KeyBindings::Clear(); }

    GameObject* Rect(const char* name, Vector2 pos, Vector2 size) {
        GameObject* g = GameObject::Create(name, canvas->transform());
        auto* rt = g->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        g->AddComponent<Image>();
        return g;
    }
    void Key(Kind k, KeyCode key) {
        DesktopInputEvent e;
        e.kind = k;
        e.key = key;
        mapper.Handle(e);
    }
    void Mouse(Kind k, float x, float y) {
        DesktopInputEvent e;
        e.kind = k;
        e.position = Vector2(x, y);  // window coordinates, y down
        mapper.Handle(e);
    }
    // The mapper goes first so that the events handled since the last frame reach the input the
    // step then reads.
    void Frame() {
        mapper.FrameBegin();
        Step();
    }

    InputMapper mapper;
    GameObject* canvas = nullptr;
    Joystick* joystick = nullptr;
    TouchField* look = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};
}  // namespace

TEST_F(InputMapperTest, MovementKeysDriveTheJoystickAndReleaseCentresIt) {
    Key(Kind::KeyDown, KeyCode::W);
    Key(Kind::KeyDown, KeyCode::D);
    Frame();
    // W and D together still give length 1, about 0.707 on each axis, which is why the two checks
    // below ask for more than 0.5.
    EXPECT_NEAR(joystick->Direction().magnitude(), 1.0f, 1e-4f);
    EXPECT_GT(joystick->Horizontal(), 0.5f);
    EXPECT_GT(joystick->Vertical(), 0.5f);
    Key(Kind::KeyUp, KeyCode::W);
    Key(Kind::KeyUp, KeyCode::D);
    Key(Kind::KeyDown, KeyCode::LeftArrow);
    Frame();
    EXPECT_LT(joystick->Horizontal(), -0.9f);
    Key(Kind::KeyUp, KeyCode::LeftArrow);
    Frame();
    EXPECT_EQ(joystick->Direction().sqrMagnitude(), 0.0f);
}

TEST_F(InputMapperTest, MouseClickIsATapAndARightHalfDragMovesTheLookPad) {
    // The button sits at (640 - 100, 360 + 250) in screen space, y up: window y = 720 - 610.
    Mouse(Kind::MouseDown, 540, 110);
    Frame();
    Mouse(Kind::MouseUp, 540, 110);
    Frame();
    EXPECT_EQ(clicks, 1);

    Mouse(Kind::MouseDown, 1000, 400);
    Frame();
    EXPECT_TRUE(look->Pressed);
    // 30 to the right and 20 up in the window, so both parts of the drag come out positive.
    Mouse(Kind::MouseMove, 1030, 380);
    Frame();
    EXPECT_GT(look->TouchDist.x, 0.0f);
    EXPECT_GT(look->TouchDist.y, 0.0f);  // the window's y grows downwards, the screen's upwards
    Mouse(Kind::MouseUp, 1030, 380);
    Frame();
    EXPECT_FALSE(look->Pressed);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputMapperTest, BoundKeysPressButtonsOnceAndFocusLossLetsGo) {
    KeyBindings::Bind(KeyCode::Space, "Jump", [this] { button->Tap(); });
    Key(Kind::KeyDown, KeyCode::Space);
    // Built by hand since Key() leaves the repeat flag at its default; the held key's repeat must
    // not tap the button a second time.
    DesktopInputEvent repeat;
    repeat.kind = Kind::KeyDown;
    repeat.key = KeyCode::Space;
    repeat.repeat = true;
    mapper.Handle(repeat);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));

    // No key-up follows for Space or S, so the focus loss alone has to clear both the key state
    // and the movement vector.
    Key(Kind::KeyDown, KeyCode::S);
    DesktopInputEvent lost;
    lost.kind = Kind::FocusLost;
    mapper.Handle(lost);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(mapper.KeyboardMove().sqrMagnitude(), 0.0f);
}
