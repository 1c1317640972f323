/*
 * Writes an interpolated alpha to a graphic; the shorter constructors all delegate to the last
 * one, filling in whichever ends were not given.
 */
#pragma once
#include "engine/core/Object.h"
#include "packages/core/Process/Sample/FadeAlpha.h"
#include "packages/core/Process/Sample/InterpolateProcess.h"

namespace Ostrel::Core {

// Alpha 1 to 0 unless told otherwise.
template <class G>
class FadeInProcess : public InterpolateProcess {
public:
    FadeInProcess(float duration, engine::Ref<G> graphic) : FadeInProcess(duration, graphic, 1.0f, 0.0f) {}
    // The alpha is read once, at construction; a missing graphic counts as 1.
    FadeInProcess(float duration, engine::Ref<G> graphic, CurrentAlpha)
        : FadeInProcess(duration, graphic, detail::AlphaOf(graphic, 1.0f), 0.0f) {}
    // The single float is the end alpha; the start stays 1.
    FadeInProcess(float duration, engine::Ref<G> graphic, float endAlpha)
        : FadeInProcess(duration, graphic, 1.0f, endAlpha) {}
    FadeInProcess(float duration, engine::Ref<G> graphic, CurrentAlpha, float endAlpha)
        : FadeInProcess(duration, graphic, detail::AlphaOf(graphic, 1.0f), endAlpha) {}
    FadeInProcess(float duration, engine::Ref<G> graphic, float startAlpha, float endAlpha)
        : InterpolateProcess(duration, startAlpha, endAlpha), graphic(graphic) {}

protected:
    // Going from 1 to 0 with TimePortion at 0.25, the alpha is 1 + (0 - 1) * 0.25 = 0.75.
    void TimeUpdated() override { detail::SetAlpha(graphic, CurrentValue()); }

    engine::Ref<G> graphic;
};

}  // namespace Ostrel::Core
