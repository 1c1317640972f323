/*
 * Turns a single-finger drag into pitch and yaw. The angles are kept in fields and seeded from the
 * transform at start, then each moved frame adds the finger's travel, clamps the sum and writes
 * the rotation whole.
 */
#include "game/player/Camera/FirstPersonCamera.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace Tarnwick {

void FirstPersonCamera::SetRotate() {
    const engine::Vector3 e = transform()->localEulerAngles();
    // Signed, so a camera pitched down starts below 0 rather than near 360.
    xRotation = e.x > 180.0f ? e.x - 360.0f : e.x;
    yRotation = e.y;
}

void FirstPersonCamera::Update() {
    // A second finger ends the drag, and lifting it does not resume it: only a new Began phase
    // sets isDragging.
    if (engine::Input::touchCount() != 1) {
        isDragging = false;
        return;
    }
    const engine::Touch t = engine::Input::GetTouch(0);
    using engine::TouchPhase;
    if (t.phase == TouchPhase::Began) {
        engine::EventSystem* events = engine::EventSystem::current();
        const bool overUi = events && events->IsPointerOverGameObject(t.fingerId);
        if (t.position.x > static_cast<float>(engine::Screen::width() / 2) && !overUi) {
            isDragging = true;
            lastTouchPos = t.position;
        }
        return;
    }
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        isDragging = false;
        return;
    }
    if (!isDragging) return;
    const engine::Vector2 d = t.position - lastTouchPos;
    lastTouchPos = t.position;
    // Clamping the stored angle means no overshoot builds up: at pitch 15, 100 pixels at 0.1 would
    // give 25 but stores 20, and dragging back responds at once.
    xRotation = engine::Mathf::Clamp(xRotation + d.y * sensitivity, -40.0f, 20.0f);
    yRotation = isRight ? engine::Mathf::Clamp(yRotation + d.x * sensitivity, 210.0f, 330.0f)
                        : engine::Mathf::Clamp(yRotation + d.x * sensitivity, 20.0f, 150.0f);
    transform()->SetLocalRotation(engine::Quaternion::Euler(xRotation, yRotation, 0));
}

}  // namespace Tarnwick
