/*
 * Turns elapsed time into a cycle index and a time within that cycle, then hands both to the
 * virtual Evaluate. Advance spends the delay first and passes the rest to GotoPosition, which runs
 * Startup once, plays the cycles crossed and sends callbacks; a nested tween enters through
 * NestedGoto instead. Callbacks and setters may kill the tween midway, so killed is tested again
 * after them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <limits>

#include "engine/tween/Easing.h"

namespace engine {

double TweenCore::TotalDuration() const {
    // Tested before infinite(), so a zero-length endless tween lasts 0 rather than infinity.
    if (duration <= 0) return 0;
    if (infinite()) return std::numeric_limits<double>::infinity();
    return duration * loops;
}

float TweenCore::EasedValue(double local) const {
    float t = duration > 0 ? static_cast<float>(local / duration) : 1.0f;
    if (curve && !curve->empty()) {
        float span = curve->endTime() - curve->startTime();
        // Stretches progress over the curve's own time range: keys from 2 to 6 at t 0.25 are read
        // at 3.
        return curve->Evaluate(curve->startTime() + t * span);
    }
    if (curve) return t;  // an empty authored curve eases linearly rather than freezing
    return Easing::Evaluate(ease, t, overshoot, period);
}

void TweenCore::FireIfLive(std::function<void()>& slot) {
    if (!killed) FireCallback(slot);
}

void TweenCore::Advance(double dt) {
    if (killed || complete) return;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        // Only the part of the step past the delay plays: delay 0.5, elapsed 0.4 and dt 0.25 leave
        // 0.15.
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    GotoPosition(position + dt, true);
}

void TweenCore::EvaluateCycle(int cycle, double local, bool fire) {
    // Odd cycles run backwards: with duration 2, local 0.5 of cycle 1 becomes 1.5.
    if (loopType == LoopType::Yoyo && (cycle & 1)) local = duration - local;
    Evaluate(local, cycle, fire);
}

void TweenCore::GotoPosition(double pos, bool fire) {
    if (killed) return;
    if (!started) {
        started = true;
        Startup();
        if (fire) FireIfLive(onStart);
        if (killed) return;
    }
    if (duration <= 0) {
        // No length: it ends on its first step, one cycle whatever the loop count.
        if (complete) return;
        Evaluate(0, 0, fire);
        if (killed) return;
        completedLoops = 1;
        complete = true;
        if (fire) {
            FireIfLive(onUpdate);
            FireIfLive(onStepComplete);
            FireIfLive(onComplete);
        }
        return;
    }
    const double total = TotalDuration();
    pos = std::clamp(pos, 0.0, total);
    if (pos < position) {
        position = pos;
        complete = false;
        int cycle = static_cast<int>(std::floor(pos / duration));
        if (!infinite()) cycle = std::min(cycle, loops - 1);
        completedLoops = cycle;
        EvaluateCycle(cycle, pos - cycle * duration, false);
        return;
    }
    if (complete) return;
    position = pos;
    int cycle = completedLoops;
    double local = pos - cycle * duration;
    // A step across very many cycles (a tiny duration, a long frame) plays only the last ones.
    constexpr int kMaxCyclesPerStep = 64;
    if (local >= duration * kMaxCyclesPerStep) {
        // With duration 0.5 and local 50, 36 of the 100 cycles pass without values or callbacks
        // and 64 are played.
        int skip = static_cast<int>(std::floor(local / duration)) - kMaxCyclesPerStep;
        if (skip > 0) {
            completedLoops += skip;
            cycle += skip;
            local -= skip * duration;
        }
    }
    while (local >= duration) {
        // Each crossed cycle is set at its exact end before the next begins: duration 1 and local
        // 1.25 set 1, then 0.25 of the next cycle.
        EvaluateCycle(cycle, duration, fire);
        if (killed) return;
        ++completedLoops;
        if (!infinite() && completedLoops >= loops) {
            complete = true;
            position = total;
            if (fire) {
                FireIfLive(onUpdate);
                FireIfLive(onStepComplete);
                FireIfLive(onComplete);
            }
            return;
        }
        if (fire) FireIfLive(onStepComplete);
        if (killed) return;
        ++cycle;
        local -= duration;
        OnNewCycle();
    }
    EvaluateCycle(cycle, local, fire);
    if (fire) FireIfLive(onUpdate);
}

void TweenCore::NestedGoto(double rel, bool fire) {
    if (killed || !TargetAlive()) return;
    double p = rel - delay;
    if (p < 0) {
        if (started) GotoPosition(0, false);
        return;
    }
    delayElapsed = delay;
    GotoPosition(std::min(p, TotalDuration()), fire);
}

// started stays true, so a replay keeps the start values and sends no second onStart.
void TweenCore::Rewind(bool includeDelay) {
    if (started) GotoPosition(0, false);
    position = 0;
    completedLoops = 0;
    complete = false;
    delayElapsed = includeDelay ? 0 : delay;
}

}  // namespace engine
