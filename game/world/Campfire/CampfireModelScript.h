#pragma once
// One campfire model: grows or shrinks its fire when the fire lights or goes out, pulses it when
// fuel is added and switches its outline.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "tools/Render/Outline_mainOnly.h"

class CampfireModelScript : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> fireEffect;
    // The fire object's authored local scale.
    engine::Vector3 fireEffectSize = engine::Vector3::one();
    engine::Ref<Outline_mainOnly> outline;
    engine::Tween scaleAnimation;
    engine::Tween receiveBurnableAnimation;
    engine::Ref<engine::Transform> burnableEffect_;  // the running pulse's effect and its rest size
    engine::Vector3 burnableSize_ = engine::Vector3::one();
    bool fireStatus = false;

    void ChangeFireEffectStatus(bool status);
    void DoReceiveBurnableAnimation();
    void ChangeOutlineStatus(bool status);

    void OnDisable() override;
};
