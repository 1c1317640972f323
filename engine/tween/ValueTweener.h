/*
 * Animates one value by fixing a start and a change once, then writing an eased mix of them
 * through the setter at each step. ApplyFrom, when used, comes before Startup, which then keeps
 * what it set.
 */
#pragma once
// Internal: a tween of one value through a getter and a setter.
#include <functional>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueTraits.h"

namespace engine {

template <class T>
class ValueTweener final : public TweenCore {
public:
    using Traits = TweenValueTraits<T>;
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue{};

    void Startup() override {
        if (fromApplied) return;
        start_ = getter();
        T end = relative ? Traits::Add(start_, endValue) : endValue;
        change_ = Traits::Diff(end, start_);
    }
    void Evaluate(double local, int cycle, bool) override {
        float e = EasedValue(local);
        int k = IncrementCycle(cycle);
        // Each earlier cycle adds one whole change: start 1 and change 3 give cycle 2 a base of 7.
        T base = k ? Traits::Add(start_, Traits::Scale(change_, static_cast<float>(k))) : start_;
        setter(Traits::At(base, change_, e));
    }
    // Swaps the roles: endValue gives the start and the current value is the end. Current 10 with
    // a relative endValue of 4 gives start 14, change -4.
    bool ApplyFrom(bool isRelative) override {
        T current = getter();
        start_ = isRelative ? Traits::Add(current, endValue) : endValue;
        change_ = Traits::Diff(current, start_);
        fromApplied = true;
        setter(start_);
        return true;
    }

private:
    T start_{};
    T change_{};
};

}  // namespace engine
