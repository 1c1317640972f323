#pragma once
#include "engine/math/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "packages/ui/AnimationType.h"
#include "packages/ui/EaseType.h"

namespace Ostrel::UI {

// The scale part of an animation: the local scale, from or to `scale`.
struct Scale {
    bool enabled = false;
    AnimationType animationType = AnimationType::In;
    engine::Vector3 scale{0.4f, 0.4f, 0.4f};
    EaseType easeType = EaseType::Ease;
    engine::Ease ease = engine::Ease::Linear;
    engine::AnimationCurve animationCurve;
    float startDelay = 0.0f;
    float duration = 0.3f;

    Scale() = default;
    explicit Scale(AnimationType type) { Reset(type); }

    void Reset(AnimationType type);
    Scale Reverse() const;
};

}  // namespace Ostrel::UI
