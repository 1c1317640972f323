#include "game/player/Camera/TouchField.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerEventData.h"

namespace Tarnwick {

void TouchField::OnPointerDown(engine::PointerEventData& e) {
    // A press on the left half belongs to the stick side of the screen.
    if (e.position.x < static_cast<float>(engine::Screen::width() / 2)) return;
    for (const engine::Touch& t : engine::Input::touches()) {
        if ((t.position - e.position).magnitude() > kPickRadius) continue;
        fingerId = t.fingerId;
        Pressed = true;
        PointerOld = t.position;
        return;
    }
}

void TouchField::Update() {
    if (!Pressed) return;
    for (const engine::Touch& t : engine::Input::touches()) {
        if (t.fingerId != fingerId) continue;
        TouchDist = engine::Vector2(t.position.x - PointerOld.x, -(t.position.y - PointerOld.y));
        PointerOld = t.position;
        return;
    }
    // The finger went away without an up event (focus loss): keeping the last delta would spin
    // the camera for ever.
    Release();
}

void TouchField::OnPointerUp(engine::PointerEventData&) {
    if (!Pressed) return;
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == fingerId &&
            (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled)) {
            Release();
            return;
        }
}

void TouchField::Release() {
    Pressed = false;
    fingerId = -1;
    TouchDist = engine::Vector2::zero();
}

}  // namespace Tarnwick
