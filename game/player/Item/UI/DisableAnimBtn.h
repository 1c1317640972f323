#pragma once
// Keeps an animated button's loop from running while the button is switched off.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiAnimation.h"

namespace Tarnwick {

class DisableAnimBtn : public engine::Component {
public:
    engine::Ref<engine::UiAnimation> anim;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool killed_ = false;
};

}  // namespace Tarnwick
