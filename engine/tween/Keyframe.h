#pragma once
#include <cmath>

namespace engine {

// One key of an AnimationCurve: a value at a time, with the slopes on either side. An infinite
// tangent holds the previous key's value up to this key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float in, float out)
        : time(time_), value(value_), inTangent(in), outTangent(out) {}
};

}  // namespace engine
