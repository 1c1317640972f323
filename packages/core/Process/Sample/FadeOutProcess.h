/*
 * Interpolates a graphic's alpha, by default upward; each constructor ends in the four-argument
 * one, which stores the graphic and passes both alphas to the base.
 */
#pragma once
#include "engine/core/Object.h"
#include "packages/core/Process/Sample/FadeAlpha.h"
#include "packages/core/Process/Sample/InterpolateProcess.h"

namespace Ostrel::Core {

// Alpha 0 to 1 unless told otherwise.
template <class G>
class FadeOutProcess : public InterpolateProcess {
public:
    FadeOutProcess(float duration, engine::Ref<G> graphic) : FadeOutProcess(duration, graphic, 0.0f, 1.0f) {}
    // Starts from the alpha the graphic has at construction, or from 0 when there is no graphic.
    FadeOutProcess(float duration, engine::Ref<G> graphic, CurrentAlpha)
        : FadeOutProcess(duration, graphic, detail::AlphaOf(graphic, 0.0f), 1.0f) {}
    // The single float replaces the end alpha, not the start.
    FadeOutProcess(float duration, engine::Ref<G> graphic, float endAlpha)
        : FadeOutProcess(duration, graphic, 0.0f, endAlpha) {}
    FadeOutProcess(float duration, engine::Ref<G> graphic, CurrentAlpha, float endAlpha)
        : FadeOutProcess(duration, graphic, detail::AlphaOf(graphic, 0.0f), endAlpha) {}
    FadeOutProcess(float duration, engine::Ref<G> graphic, float startAlpha, float endAlpha)
        : InterpolateProcess(duration, startAlpha, endAlpha), graphic(graphic) {}

protected:
    // Going from 0 to 1 with TimePortion at 0.25, the alpha is 0.25; without a graphic nothing is
    // written.
    void TimeUpdated() override { detail::SetAlpha(graphic, CurrentValue()); }

    engine::Ref<G> graphic;
};

}  // namespace Ostrel::Core
