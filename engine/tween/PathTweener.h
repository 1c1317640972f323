#pragma once
// Internal: a tween whose value is computed from its start value and the eased time (jumps,
// punches, shakes).
#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine {

template <class T>
class PathTweener final : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    std::function<T(const T& start, float eased)> path;

    void Startup() override { start_ = getter(); }
    void Evaluate(double local, int, bool) override { setter(path(start_, EasedValue(local))); }

private:
    T start_{};
};

}  // namespace engine
