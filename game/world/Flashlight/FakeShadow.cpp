/*
 * Scales its own transform to zero or back to the stored size with a linear tween.
 */
#include "game/world/Flashlight/FakeShadow.h"

#include "engine/tween/TransformTween.h"

void FakeShadow::ScaleTo(const engine::Vector3& scale, float seconds) {
    // Kills the running tween first, so that two never drive the scale together.
    shadowAnimation.Kill();
    shadowAnimation = engine::TransformTween::Scale(transform(), scale, seconds)
                          .SetEase(engine::Ease::Linear)
                          .OnComplete([this] { shadowAnimation = {}; });
}

void FakeShadow::TurnOffShadow() { ScaleTo(engine::Vector3::zero(), 0.4f); }
void FakeShadow::TurnOnShadow() { ScaleTo(shadowOGLocalScale, 0.2f); }
