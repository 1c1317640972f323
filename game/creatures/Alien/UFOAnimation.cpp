/*
 * Runs the saucer's hover as two endless tweens, each with its own switch. Old tweens are killed
 * first on either call, so starting twice cannot stack loops.
 */
#include "game/creatures/Alien/UFOAnimation.h"

#include "engine/tween/TransformTween.h"

void UFOAnimation::ChangeUFOAnimationStatus(bool status) {
    ufoAnimation_Bounce.Kill();
    ufoAnimation_Rotate.Kill();
    ufoAnimation_Bounce = {};
    ufoAnimation_Rotate = {};
    if (!status) return;
    // The move is relative: 5 units up in one second, then back down in the next.
    if (allowBounceAnimation)
        ufoAnimation_Bounce = engine::TransformTween::LocalMoveY(transform(), 5, 1)
                                  .SetRelative()
                                  .SetEase(engine::Ease::InOutSine)
                                  .SetLoops(-1, engine::LoopType::Yoyo)
                                  .SetUpdate(ignoreTimeScale);
    // Incremental loops build on the last turn; the default rotateValue gives one turn about Y
    // every 3 seconds.
    if (allowRotateAnimation)
        ufoAnimation_Rotate = engine::TransformTween::Rotate(transform(), rotateValue, 3, engine::RotateMode::FastBeyond360)
                                  .SetRelative()
                                  .SetEase(engine::Ease::Linear)
                                  .SetLoops(-1, engine::LoopType::Incremental)
                                  .SetUpdate(ignoreTimeScale);
}
