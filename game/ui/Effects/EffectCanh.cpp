/*
 * Runs one endless coroutine that tweens the material from its current colour to the next in the
 * list, wrapping round at the end. The tween handle is shared with OnDestroy, which stops a step
 * still running.
 */
#include "game/ui/Effects/EffectCanh.h"

#include "engine/core/Debug.h"

namespace {
constexpr float kStepSeconds = 0.3f;
}

void EffectCanh::Start() { StartCoroutine(ColourLoop()); }

engine::Routine EffectCanh::ColourLoop() {
    // Nothing to cycle through: the loop ends at once rather than failing on an empty list.
    if (colors.empty() || !mat) {
        engine::Debug::LogWarning("[EffectCanh] no colours or no material: nothing to cycle");
        co_return;
    }
    for (std::size_t i = 0;; i = (i + 1) % colors.size()) {
        if (colors.empty()) co_return;
        if (i >= colors.size()) i = 0;
        // The tween's callbacks hold this copy, so they keep a live material even if mat is
        // replaced during the step.
        std::shared_ptr<engine::Material> m = mat;
        tween_.Kill();
        tween_ = engine::Tween::To<engine::Color>([m] { return m ? m->color() : engine::Color(); },
                                                  [m](engine::Color c) {
                                                      if (m) m->SetColor(c);
                                                  },
                                                  colors[i], kStepSeconds)
                     .SetTarget(this);
        co_await engine::WaitForSeconds{kStepSeconds};
    }
}

void EffectCanh::OnDestroy() { tween_.Kill(); }
