/*
 * Poses a transform from a clock that Update advances and a rest pose that the first Play
 * captures. Each frame is worked out afresh from those two, so rounding does not build up in the
 * pose. Rewind leaves the transform alone until a pose has been captured.
 */
#include "engine/ui/UiAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

UiAnimation* UiAnimation::Find(const GameObject* go, std::string_view name) {
    if (!go) return nullptr;
    for (UiAnimation* a : go->GetComponents<UiAnimation>())
        if (a->animationName() == name) return a;
    return nullptr;
}

void UiAnimation::Capture() {
    // Later plays keep the first pose; capturing again in mid-swing would make the displaced pose
    // the new rest.
    if (captured_) return;
    captured_ = true;
    const Transform* t = transform();
    restScale_ = t->localScale();
    restEuler_ = t->localEulerAngles();
    restPosition_ = t->localPosition();
}

void UiAnimation::Play() {
    Capture();
    playing_ = true;
}

void UiAnimation::Rewind() {
    time_ = 0.0f;
    if (captured_) Apply();
}

void UiAnimation::OnEnable() {
    if (playOnEnable_) Play();
}

void UiAnimation::Apply() {
    Transform* t = transform();
    // With period 1, time 0.25 gives phase 1, so a Pulse of amplitude 0.1 scales by 1.1.
    const float phase = period_ > 0.0f ? std::sin(2.0f * Mathf::PI * time_ / period_) : 0.0f;
    switch (kind_) {
        case Kind::Pulse: t->SetLocalScale(restScale_ * (1.0f + amplitude_ * phase)); break;
        case Kind::Bob: t->SetLocalPosition(restPosition_ + Vector3(0.0f, amplitude_ * phase, 0.0f)); break;
        case Kind::Rotate:
            t->SetLocalEulerAngles({restEuler_.x, restEuler_.y, Mathf::Repeat(restEuler_.z + speed_ * time_, 360.0f)});
            break;
    }
}

void UiAnimation::Update() {
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime();
    // Keep the clock small so long runs stay precise.
    const float cycle = kind_ == Kind::Rotate ? (speed_ != 0.0f ? 360.0f / Mathf::Abs(speed_) : 0.0f) : period_;
    // Dropping whole cycles leaves the pose unchanged: at speed 90 a cycle is 4 seconds, so the
    // clock wraps past 4000.
    if (cycle > 0.0f && time_ > cycle * 1000.0f) time_ = Mathf::Repeat(time_, cycle);
    Apply();
}

}  // namespace engine
