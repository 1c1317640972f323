/*
 * Animates one campfire model through two tweens on the scale of its fire effect. scaleAnimation
 * grows or shrinks the fire when its status changes, and receiveBurnableAnimation is the short
 * pulse for added fuel, which gives way while the other runs. The outline is switched separately
 * and goes off whenever the model is disabled.
 */
#include "game/world/Campfire/CampfireModelScript.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"

void CampfireModelScript::ChangeFireEffectStatus(bool status) {
    // A repeated status is ignored, so callers may send it freely without restarting the growth.
    if (status == fireStatus) return;
    scaleAnimation.Kill();
    fireStatus = status;
    engine::ParticleSystem* fire = fireEffect.get();
    if (!fire) return;
    engine::Transform* t = fire->transform();
    if (status) {
        fire->Play();
        // Starts from nothing, so the fire grows to its authored size over half a second.
        t->SetLocalScale(engine::Vector3::zero());
        scaleAnimation = engine::TransformTween::Scale(t, fireEffectSize, 0.5f).SetEase(engine::Ease::Linear);
    } else {
        engine::Ref<engine::ParticleSystem> ref = fireEffect;
        scaleAnimation = engine::TransformTween::Scale(t, engine::Vector3::zero(), 0.5f)
                             .SetEase(engine::Ease::Linear)
                             .OnComplete([ref] {
                                 // Emission stops only once the fire has shrunk away; StopEmitting
                                 // lets particles already alive run out.
                                 if (ref) ref->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
                             });
    }
}

void CampfireModelScript::DoReceiveBurnableAnimation() {
    // Both tweens write the same scale, so a pulse now would fight the growth.
    if (scaleAnimation) return;  // growing or shrinking
    engine::ParticleSystem* fire = fireEffect.get();
    if (!fire) return;
    receiveBurnableAnimation.Kill();
    engine::Transform* t = fire->transform();
    // What the fall back needs waits in members: the callback holds only `this`, which a function
    // object keeps without the heap.
    burnableSize_ = fireEffectSize;
    burnableEffect_ = t;
    // Swells by 0.003 per axis in 0.1 s and falls back in another 0.1 s. The target comes from
    // fireEffectSize, not from the current scale, so fuel added in quick succession doesn't
    // enlarge the fire step by step.
    receiveBurnableAnimation =
        engine::TransformTween::Scale(t, burnableSize_ + engine::Vector3(0.003f, 0.003f, 0.003f), 0.1f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] {
                if (!burnableEffect_) return;
                receiveBurnableAnimation =
                    engine::TransformTween::Scale(burnableEffect_.get(), burnableSize_, 0.1f).SetEase(engine::Ease::Linear);
            });
}

void CampfireModelScript::ChangeOutlineStatus(bool status) {
    if (outline) outline->SetEnabled(status);
}

void CampfireModelScript::OnDisable() {
    if (outline) outline->SetEnabled(false);
}
