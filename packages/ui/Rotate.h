#pragma once
#include "engine/math/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RotateMode.h"
#include "packages/ui/AnimationType.h"
#include "packages/ui/EaseType.h"

namespace Ostrel::UI {

// The rotate part of an animation: the local rotation, from or to `rotation` (Euler degrees).
struct Rotate {
    bool enabled = false;
    AnimationType animationType = AnimationType::In;
    engine::Vector3 rotation = engine::Vector3::zero();
    engine::RotateMode rotateMode = engine::RotateMode::FastBeyond360;
    EaseType easeType = EaseType::Ease;
    engine::Ease ease = engine::Ease::Linear;
    engine::AnimationCurve animationCurve;
    float startDelay = 0.0f;
    float duration = 0.3f;

    Rotate() = default;
    explicit Rotate(AnimationType type) { Reset(type); }

    void Reset(AnimationType type);
    Rotate Reverse() const;
};

}  // namespace Ostrel::UI
