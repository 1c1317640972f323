#pragma once
#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {

// Ease functions on normalised time: t in [0, 1] maps to 0 at 0 and 1 at 1 (elastic, back and
// flash kinds leave [0, 1] in between).
//
// NaN parameters take each kind's own default: overshoot 1.70158 (back), amplitude 1 (elastic),
// period 0.3 (0.45 for in-out elastic). Flash kinds: `overshootOrAmplitude` (rounded, at least 1,
// default 1) is the number of flashes; an odd number ends on the end value, an even one on the
// start value. Their `period` in [-1, 1] (default 0) fades the flashes: positive values make later
// dips shallower, negative values earlier ones.
class Easing {
public:
    // Unset evaluates as Linear: callers resolve Unset to their default ease first.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = NAN, float period = NAN);
    static bool IsValid(int kind) { return kind >= 0 && kind <= static_cast<int>(Ease::InOutFlash); }
};

}  // namespace engine
