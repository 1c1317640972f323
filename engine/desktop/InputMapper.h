#pragma once
// Maps desktop input onto the touch game: WASD or the arrows drive the on-screen joystick, the
// mouse's left button is finger 0 (UI taps, and drags on the look pad), real touches pass
// through as fingers 1 and up, and bound keys press on-screen buttons. Written against plain
// events so it can be tested without SDL; FromSdl translates SDL's.
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

union SDL_Event;

namespace engine {

struct DesktopInputEvent {
    enum class Kind { None, KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, Wheel, FingerDown, FingerUp, FingerMove, FocusLost };
    Kind kind = Kind::None;
    KeyCode key = KeyCode::None;
    bool repeat = false;
    int button = 0;      // 0 left, 1 right, 2 middle
    Vector2 position;    // window coordinates, y down (touches: 0..1 of the window)
    Vector2 delta;       // wheel
    long long finger = 0;
};

class InputMapper {
public:
    // Window size in the same units as mouse coordinates.
    void SetWindowSize(int width, int height);
    void Handle(const DesktopInputEvent& e);
    // Once a frame before the engine steps: the joystick follows the movement keys.
    void FrameBegin();

    Vector2 KeyboardMove() const;  // from the held movement keys, length at most 1

private:
    Vector2 ToScreen(const Vector2& windowPoint) const;  // engine screen: y up from the bottom
    bool held_[static_cast<int>(KeyCode::Count)] = {};
    bool keyDriving_ = false;
    bool mouseDown_ = false;
    int width_ = 1280, height_ = 720;
};

DesktopInputEvent FromSdl(const SDL_Event& e);

}  // namespace engine
