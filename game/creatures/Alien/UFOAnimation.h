#pragma once
// The saucer's hover: a bob up and down and an endless spin while its group is present.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

class UFOAnimation : public engine::Component {
public:
    bool allowBounceAnimation = true;
    bool allowRotateAnimation = true;
    bool ignoreTimeScale = false;
    engine::Tween ufoAnimation_Bounce;
    engine::Tween ufoAnimation_Rotate;
    engine::Vector3 rotateValue{0, 360, 0};

    // true starts both loops from where the saucer is; false stops them where they stand.
    void ChangeUFOAnimationStatus(bool status);
};
