#include "game/world/Campfire/CampfireModelScript.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"

void CampfireModelScript::ChangeFireEffectStatus(bool status) {
    if (status == fireStatus) return;
    scaleAnimation.Kill();
    fireStatus = status;
    engine::ParticleSystem* fire = fireEffect.get();
    if (!fire) return;
    engine::Transform* t = fire->transform();
    if (status) {
        fire->Play();
        t->SetLocalScale(engine::Vector3::zero());
        scaleAnimation = engine::TransformTween::Scale(t, fireEffectSize, 0.5f).SetEase(engine::Ease::Linear);
    } else {
        engine::Ref<engine::ParticleSystem> ref = fireEffect;
        scaleAnimation = engine::TransformTween::Scale(t, engine::Vector3::zero(), 0.5f)
                             .SetEase(engine::Ease::Linear)
                             .OnComplete([ref] {
                                 if (ref) ref->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
                             });
    }
}

void CampfireModelScript::DoReceiveBurnableAnimation() {
    if (scaleAnimation) return;  // growing or shrinking
    engine::ParticleSystem* fire = fireEffect.get();
    if (!fire) return;
    receiveBurnableAnimation.Kill();
    engine::Transform* t = fire->transform();
    const engine::Vector3 size = fireEffectSize;
    engine::Ref<engine::Transform> ref = t;
    receiveBurnableAnimation =
        engine::TransformTween::Scale(t, size + engine::Vector3(0.003f, 0.003f, 0.003f), 0.1f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this, ref, size] {
                if (!ref) return;
                receiveBurnableAnimation =
                    engine::TransformTween::Scale(ref.get(), size, 0.1f).SetEase(engine::Ease::Linear);
            });
}

void CampfireModelScript::ChangeOutlineStatus(bool status) {
    if (outline) outline->SetEnabled(status);
}

void CampfireModelScript::OnDisable() {
    if (outline) outline->SetEnabled(false);
}
