#pragma once
// The blob shadow under the player: it shrinks away while the player is in the air.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

class FakeShadow : public engine::Component {
public:
    engine::Vector3 shadowOGLocalScale = engine::Vector3::one();
    engine::Tween shadowAnimation;

    virtual void TurnOffShadow();
    virtual void TurnOnShadow();

private:
    void ScaleTo(const engine::Vector3& scale, float seconds);
};
