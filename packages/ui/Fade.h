#pragma once
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "packages/ui/AnimationType.h"
#include "packages/ui/EaseType.h"

namespace Ostrel::UI {

// The fade part of an animation: the canvas group's alpha. In and Out fade between 0 and the
// rest alpha; `alpha` is the end value of the State type only.
struct Fade {
    bool enabled = false;
    AnimationType animationType = AnimationType::In;
    float alpha = 1.0f;
    EaseType easeType = EaseType::Ease;
    engine::Ease ease = engine::Ease::Linear;
    engine::AnimationCurve animationCurve;
    float startDelay = 0.0f;
    float duration = 0.3f;

    Fade() = default;
    explicit Fade(AnimationType type) { Reset(type); }

    void Reset(AnimationType type);
    Fade Reverse() const;
};

}  // namespace Ostrel::UI
