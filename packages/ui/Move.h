#pragma once
#include "engine/math/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "packages/ui/AnimationType.h"
#include "packages/ui/EaseType.h"
#include "packages/ui/MoveDirection.h"

namespace Ostrel::UI {

// The move part of an animation: the anchored position, from or to an edge of the root canvas.
struct Move {
    bool enabled = false;
    AnimationType animationType = AnimationType::In;
    MoveDirection moveDirection = MoveDirection::Left;
    engine::Vector3 customPosition = engine::Vector3::zero();
    EaseType easeType = EaseType::Ease;
    engine::Ease ease = engine::Ease::Linear;
    engine::AnimationCurve animationCurve;
    float startDelay = 0.0f;
    float duration = 0.3f;

    Move() = default;
    explicit Move(AnimationType type, MoveDirection direction = MoveDirection::Left) { Reset(type, direction); }

    void Reset(AnimationType type, MoveDirection direction = MoveDirection::Left);
    // A copy of the opposite type (In and Out swap).
    Move Reverse() const;
};

}  // namespace Ostrel::UI
