/*
 * Keeps the camera behind its target at a distance that is eased towards the nearest obstacle, or
 * towards dis_max when the way is free. LateUpdate does the placing; the other methods here only
 * set or animate its two inputs, dis_max and offer.
 */
#include "game/player/Camera/CameraCollider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

namespace Tarnwick {

void CameraCollider::LateUpdate() {
    engine::Transform* target = _target.get();
    engine::Transform* cam = _cam.get();
    if (!target || !cam || isCamCut) return;
    const engine::Vector3 origin = target->position();
    // Triggers (areas, sights) are no obstacles.
    float wanted = dis_max;
    if (engine::Physics::Raycast(origin, -cam->forward(), _hits[0], kRayLength, static_cast<int>(_layerMask),
                                 engine::QueryTriggerInteraction::Ignore))
        wanted = engine::Mathf::Max(dis_min, engine::Vector3::Distance(_hits[0].point, origin) - 0.1f);
    // The camera sits at negative local z, so the absolute value is its distance.
    const float current = engine::Mathf::Abs(cam->localPosition().z);
    // Closes half the gap each frame: from 4 with 8 wanted it goes to 6, then 7. The offer shifts
    // the resting point by twice its value, so -1 with 8 wanted settles at 6.
    float next = offer + current + (wanted - current) * 0.5f;
    if (next < dis_min)
        next = dis_min;
    else if (next > dis_max)
        next = dis_max;
    cam->SetLocalPosition(engine::Vector3(0, 0, -next));
}

void CameraCollider::SetDistancePlayerMax(float value) {
    // Captured as a reference the callbacks can test, since the tween may still run when the
    // component is gone.
    engine::Ref<CameraCollider> self = this;
    _tDistanceMax.Kill();
    _tDistanceMax = engine::Tween::To<float>([self] { return self ? self->dis_max : 0.0f; },
                                             [self](float v) {
                                                 if (self) self->dis_max = v;
                                             },
                                             value, 0.4f)
                        .SetTarget(gameObject());
}

void CameraCollider::SetDistanceMaxNow(float value) {
    _tDistanceMax.Kill();
    dis_max = value;
}

void CameraCollider::ZoomIn(bool isHold) {
    engine::Ref<CameraCollider> self = this;
    auto tweenOffer = [self](float to, float duration) {
        return engine::Tween::To<float>([self] { return self ? self->offer : 0.0f; },
                                        [self](float v) {
                                            if (self) self->offer = v;
                                        },
                                        to, duration);
    };
    if (isHold) {
        // Kept in _tZoom so that ZoomOut can halt it; two tweens would otherwise write offer at
        // once.
        _tZoom = tweenOffer(-1.0f, 5.0f).SetTarget(gameObject());
        return;
    }
    // Further taps are ignored until both short steps, 0.16 seconds together, have finished.
    if (_isZoom) return;
    _isZoom = true;
    tweenOffer(0.7f, 0.08f).SetTarget(gameObject()).OnComplete([self, tweenOffer] {
        if (!self) return;
        tweenOffer(1.0f, 0.08f).SetTarget(self->gameObject()).OnComplete([self] {
            if (self) self->_isZoom = false;
        });
    });
}

void CameraCollider::ZoomOut() {
    _tZoom.Pause();
    engine::Ref<CameraCollider> self = this;
    engine::Tween::To<float>([self] { return self ? self->offer : 0.0f; },
                             [self](float v) {
                                 if (self) self->offer = v;
                             },
                             1.0f, 0.5f)
        .SetTarget(gameObject());
}

}  // namespace Tarnwick
