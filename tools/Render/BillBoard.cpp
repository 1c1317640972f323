/*
 * Turns the object in each late update to face along the level line from the camera to it, so it
 * stays upright.
 */
#include "tools/Render/BillBoard.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

void BillBoard::LateUpdate() {
    engine::Camera* cam = _cam.get();
    if (!cam) {
        _cam = engine::Camera::main();
        return;
    }
    engine::Vector3 along = transform()->position() - cam->transform()->position();
    along.y = 0;
    // Straight above or below the camera there is no heading to normalise, so the last rotation
    // stays.
    if (along.sqrMagnitude() < 1e-8f) return;
    transform()->SetRotation(engine::Quaternion::LookRotation(along.normalized(), engine::Vector3::up()));
}
