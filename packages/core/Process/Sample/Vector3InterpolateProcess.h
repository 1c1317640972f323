#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "packages/core/Process/Process.h"

namespace Ostrel::Core {

// A vector from `from` to `to` over a duration, after a delay, optionally eased by a curve
// (the curve maps the time portion 0..1 to the blend factor).
class Vector3InterpolateProcess : public Process {
public:
    using Curve = std::function<float(float)>;
    using Completion = std::function<void()>;

    Vector3InterpolateProcess(const engine::Vector3& from, const engine::Vector3& to, float duration, float delay = 0,
                              Curve curve = {}, Completion onComplete = {});

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override { t = 0; }
    void OnTerminate() override;

    const engine::Vector3& Current() const { return current; }

protected:
    // Called whenever Current changes; derived processes write it to their target.
    virtual void Apply() {}

    engine::Vector3 from, to, current;
    float duration = 0;
    float delay = 0;
    float t = 0;
    bool delaying = false;
    Curve curve;
    Completion onComplete;

private:
    void Evaluate(float k);
};

}  // namespace Ostrel::Core
