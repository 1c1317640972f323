/*
 * Turns window events into engine input, and held movement keys into joystick deflection. FromSdl
 * translates each SDL event into a plain DesktopInputEvent, and Handle forwards that to
 * InputInjector while remembering which keys and whether the left button are down. FrameBegin
 * later reads the remembered keys through KeyboardMove and sets the active joysticks, so a frame's
 * events should be handled before it runs. Positions arrive with y down and are flipped here,
 * which makes the size given to SetWindowSize part of every mouse and touch position.
 */
#include "engine/desktop/InputMapper.h"

#include <SDL.h>

#include "engine/input/InputInjector.h"
#include "engine/ui/Joystick.h"

namespace engine {

// Sizes below 1 become 1, so finger scaling and the y flip never work with a zero or negative
// extent.
void InputMapper::SetWindowSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

// With a height of 720, a point 100 below the top edge comes out at y = 620.
Vector2 InputMapper::ToScreen(const Vector2& p) const { return Vector2(p.x, static_cast<float>(height_) - p.y); }

void InputMapper::Handle(const DesktopInputEvent& e) {
    using K = DesktopInputEvent::Kind;
    switch (e.kind) {
        case K::KeyDown:
            // Auto-repeat is dropped so that a held key is injected as one press, not a stream of
            // them.
            if (e.key == KeyCode::None || e.repeat) break;
            held_[static_cast<int>(e.key)] = true;
            InputInjector::PressKey(e.key);
            break;
        case K::KeyUp:
            if (e.key == KeyCode::None) break;
            held_[static_cast<int>(e.key)] = false;
            InputInjector::ReleaseKey(e.key);
            break;
        case K::MouseMove:
            InputInjector::SetMousePosition(ToScreen(e.position));
            // Pointer motion counts as a drag of touch 0 only between the begin and end sent
            // below; otherwise just the cursor moves.
            if (mouseDown_) InputInjector::TouchMove(0, ToScreen(e.position));
            break;
        case K::MouseDown:
            InputInjector::SetMousePosition(ToScreen(e.position));
            InputInjector::PressMouseButton(e.button);
            // The flag pairs each TouchBegin with one TouchEnd, so a second left press without a
            // release starts no new touch.
            if (e.button == 0 && !mouseDown_) {
                mouseDown_ = true;
                InputInjector::TouchBegin(0, ToScreen(e.position));
            }
            break;
        case K::MouseUp:
            InputInjector::SetMousePosition(ToScreen(e.position));
            InputInjector::ReleaseMouseButton(e.button);
            // If focus was lost in mid-drag the flag is already clear, and a late release sends no
            // TouchEnd for a touch that ReleaseAll dealt with.
            if (e.button == 0 && mouseDown_) {
                mouseDown_ = false;
                InputInjector::TouchEnd(0);
            }
            break;
        case K::Wheel:
            InputInjector::Scroll(e.delta);
            break;
        case K::FingerDown:
        case K::FingerMove:
        case K::FingerUp: {
            int id = static_cast<int>(e.finger % 1000) + 1;  // finger 0 is the mouse
            // Finger positions are fractions of the window, so they are scaled before the flip: y
            // = 0.25 at height 720 gives 720 - 180 = 540.
            Vector2 p(e.position.x * width_, static_cast<float>(height_) - e.position.y * height_);
            if (e.kind == K::FingerDown) InputInjector::TouchBegin(id, p);
            else if (e.kind == K::FingerMove) InputInjector::TouchMove(id, p);
            else InputInjector::TouchEnd(id);
            break;
        }
        case K::FocusLost:
            // Key-up events may never reach a window without focus, so all held state is dropped
            // here. keyDriving_ is left alone, which lets the next FrameBegin centre the stick.
            for (bool& h : held_) h = false;
            mouseDown_ = false;
            InputInjector::ReleaseAll();
            break;
        case K::None:
            break;
    }
}

// Opposite keys cancel out, and holding both D and the right arrow still counts as 1. W with D
// gives (1, 1), whose squared length of 2 triggers normalizing to about (0.71, 0.71), so diagonals
// are no faster than straight moves.
Vector2 InputMapper::KeyboardMove() const {
    auto h = [this](KeyCode k) { return held_[static_cast<int>(k)]; };
    Vector2 v((h(KeyCode::D) || h(KeyCode::RightArrow) ? 1.0f : 0.0f) - (h(KeyCode::A) || h(KeyCode::LeftArrow) ? 1.0f : 0.0f),
              (h(KeyCode::W) || h(KeyCode::UpArrow) ? 1.0f : 0.0f) - (h(KeyCode::S) || h(KeyCode::DownArrow) ? 1.0f : 0.0f));
    return v.sqrMagnitude() > 1.0f ? v.normalized() : v;
}

void InputMapper::FrameBegin() {
    Vector2 v = KeyboardMove();
    bool driving = v.sqrMagnitude() > 0.0f;
    // Keys only take the stick while held, and hand it back centred when released.
    if (driving || keyDriving_) {
        // On the first frame after release v is zero and keyDriving_ is still true, so this runs
        // once more to centre the sticks. A stick that reports pressed() is skipped and keeps its
        // own input.
        for (Joystick* j : Joystick::Active())
            if (!j->pressed()) j->SetInput(v);
    }
    keyDriving_ = driving;
}

namespace {
KeyCode KeyFromSdl(SDL_Keycode k) {
    // The offset arithmetic needs KeyCode to keep its letters, digits and F keys in consecutive
    // order, as SDL does: SDLK_c is 2 past SDLK_a and so maps to A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        // Handle ignores None for both press and release, so unmapped keys have no effect.
        default: return KeyCode::None;
    }
}
// SDL numbers the middle button 2 and the right one 3, the reverse of the engine's order. Extra
// side buttons also come out as 2.
int ButtonFromSdl(Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : 2; }
}  // namespace

DesktopInputEvent FromSdl(const SDL_Event& s) {
    using K = DesktopInputEvent::Kind;
    // Kind starts as None, so each path that breaks out early or isn't recognised yields an event
    // that Handle ignores.
    DesktopInputEvent e;
    switch (s.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.kind = s.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
            e.key = KeyFromSdl(s.key.keysym.sym);
            e.repeat = s.key.repeat != 0;
            break;
        case SDL_MOUSEMOTION:
            if (s.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as fingers too
            e.kind = K::MouseMove;
            e.position = Vector2(static_cast<float>(s.motion.x), static_cast<float>(s.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Without this skip a tap would be injected twice, once as its finger and once as
            // mouse touch 0.
            if (s.button.which == SDL_TOUCH_MOUSEID) break;
            e.kind = s.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp;
            e.button = ButtonFromSdl(s.button.button);
            e.position = Vector2(static_cast<float>(s.button.x), static_cast<float>(s.button.y));
            break;
        case SDL_MOUSEWHEEL:
            e.kind = K::Wheel;
            e.delta = Vector2(static_cast<float>(s.wheel.x), static_cast<float>(s.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            e.kind = s.type == SDL_FINGERDOWN ? K::FingerDown : s.type == SDL_FINGERUP ? K::FingerUp : K::FingerMove;
            e.finger = static_cast<long long>(s.tfinger.fingerId);
            e.position = Vector2(s.tfinger.x, s.tfinger.y);
            break;
        case SDL_WINDOWEVENT:
            if (s.window.event == SDL_WINDOWEVENT_FOCUS_LOST) e.kind = K::FocusLost;
            break;
        default:
            break;
    }
    return e;
}

}  // namespace engine
