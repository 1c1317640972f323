/*
 * Turns a held pointer into a movement per frame. The down event claims a pointer and stores its
 * position; Update then polls that finger, or the mouse for a negative id, and publishes the
 * distance since its last run.
 */
#include "engine/ui/TouchField.h"

#include "engine/input/Input.h"

namespace engine {

void TouchField::Update() {
    if (!Pressed) {
        TouchDist = Vector2::zero();
        return;
    }
    Vector2 now = PointerOld;
    if (fingerId >= 0) {
        bool found = false;
        for (const Touch& t : Input::touches())
            if (t.fingerId == fingerId) {
                now = t.position;
                found = true;
            }
        if (!found) {  // the finger is gone without an up event (focus loss)
            Pressed = false;
            fingerId = -1;
            TouchDist = Vector2::zero();
            return;
        }
    } else {
        const Vector3 m = Input::mousePosition();
        now = {m.x, m.y};
    }
    TouchDist = now - PointerOld;
    PointerOld = now;
}

void TouchField::OnDisable() {
    Pressed = false;
    fingerId = -1;
    TouchDist = Vector2::zero();
}

void TouchField::OnPointerDown(PointerEventData& e) {
    // The first pointer keeps the field until released; further ones are ignored.
    if (Pressed) return;
    Pressed = true;
    fingerId = e.pointerId;
    PointerOld = e.position;
}

void TouchField::OnPointerUp(PointerEventData& e) {
    // Only the claiming pointer can release it.
    if (!Pressed || e.pointerId != fingerId) return;
    Pressed = false;
    fingerId = -1;
}

}  // namespace engine
