#include "game/player/Camera/FollowPlayer.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/player/Camera/CameraCollider.h"
#include "game/player/Camera/TouchField.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace Tarnwick {

void FollowPlayer::SetTarget(engine::Transform* t) {
    target = t;
    if (_cameraCollider) _cameraCollider->_target = t;
}

float FollowPlayer::ClampSigned(float angle, float min, float max) {
    if (angle > 180.0f) angle -= 360.0f;
    return engine::Mathf::Clamp(angle, min, max);
}

void FollowPlayer::Start() {
    if (_touchField) return;
    if (UIMainManager* ui = UIMainManager::Instance()) _touchField = ui->TouchField_;
}

void FollowPlayer::LateUpdate() {
    engine::Transform* t = target.get();
    if (!t) return;
    engine::Transform* root = transform();
    const engine::Vector3 p = root->position();
    root->SetPosition(p + (t->position() - p) * engine::Mathf::Clamp01(smooth_speed));

    engine::Vector2 drag;
    if (TouchField* field = _touchField.get()) drag = field->TouchDist;
    const float dt = engine::Time::deltaTime();
    const float yaw = root->localEulerAngles().y + dt * drag.x * speedRotate;
    root->SetLocalEulerAngles(engine::Vector3(0, yaw, 0));

    if (engine::Transform* pivot = po.get()) {
        // The pitch is added to the current angle and clamped as one value, so a drag that
        // overshoots in one frame cannot fold the angle round past the limits.
        float pitch = pivot->localEulerAngles().x;
        if (pitch > 180.0f) pitch -= 360.0f;
        pitch = engine::Mathf::Clamp(pitch + dt * drag.y * speedRotate, minY, maxY);
        pivot->SetLocalEulerAngles(engine::Vector3(pitch, 0, 0));
    }
}

}  // namespace Tarnwick
