#pragma once
// Internal: a rotation tween towards Euler angles, read by a RotateMode.
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class RotationTweener final : public TweenCore {
public:
    std::function<Quaternion()> getter;
    std::function<void(Quaternion)> setter;
    Vector3 endEuler;
    RotateMode mode = RotateMode::Fast;

    void Startup() override;
    void Evaluate(double local, int cycle, bool fire) override;
    bool ApplyFrom(bool isRelative) override;

private:
    Quaternion startQ_;
    Quaternion changeQ_;  // Fast
    Vector3 startEuler_;  // FastBeyond360
    Vector3 changeEuler_; // FastBeyond360 and the axis-add modes
};

}  // namespace engine
