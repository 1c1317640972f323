/*
 * Fades by blending from the alpha read at construction to the target, one step per Update. Update
 * first counts down the delay, then either writes the blended alpha or calls Terminate;
 * OnTerminate writes the end value before it runs the completion callback. A renderer found
 * missing once the delay is over cancels the process.
 */
#pragma once
// A sprite renderer's alpha moved to a target over a duration, after a delay; the colour is
// white. The renderer is any engine object with color() and SetColor(Color).
#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "packages/core/Process/Process.h"

namespace Ostrel::Core {

template <class R>
class SpriteFadeProcess : public Process {
public:
    using Completion = std::function<void()>;

    SpriteFadeProcess(R* renderer, float targetAlpha, float duration, float delay = 0, Completion onComplete = {})
        : renderer(renderer),
          startAlpha(renderer ? renderer->color().a : 0.0f),
          targetAlpha(targetAlpha),
          duration(duration),
          delay(delay),
          delaying(delay > 0),
          onComplete(std::move(onComplete)) {
        Attached.clear();
    }

    void Update(float dt) override {
        if (delaying) {
            t += dt;
            if (t >= delay) {
                // Time beyond the delay is dropped and the fade starts on the next Update: with a
                // delay of 0.5 and steps of 0.3, the second step ends the delay and the third
                // gives t = 0.3.
                t = 0;
                delaying = false;
            }
            return;
        }
        if (!renderer) {
            Cancel();
            return;
        }
        t += dt;
        // Tested before the division, so a zero duration finishes on the first step and never
        // divides by zero.
        if (t >= duration)
            Terminate();
        else
            Write(t / duration);
    }
    void Pause(bool) override {}
    void OnBegin() override { t = 0; }
    void OnTerminate() override {
        t = duration;
        Write(1.0f);
        if (onComplete) onComplete();
    }

private:
    void Write(float portion) {
        R* r = renderer.get();
        if (!r) return;
        engine::Color c = engine::Color::white();
        // Start 1, target 0 and portion 0.25 give alpha 0.75.
        c.a = std::clamp(startAlpha + (targetAlpha - startAlpha) * portion, 0.0f, 1.0f);
        r->SetColor(c);
    }

    engine::Ref<R> renderer;
    float startAlpha = 0;
    float targetAlpha = 0;
    float duration = 0;
    float delay = 0;
    float t = 0;
    bool delaying = false;
    Completion onComplete;
};

}  // namespace Ostrel::Core
