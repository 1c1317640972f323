#pragma once

namespace engine {

// Ease kinds. The numbers are stored in authored data (animation records), so they never change.
enum class Ease : int {
    Unset = 0,  // the tween engine's default ease
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash = 32, InFlash, OutFlash, InOutFlash,
};

}  // namespace engine
