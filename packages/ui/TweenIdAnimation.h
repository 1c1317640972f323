#pragma once

namespace Ostrel::UI {

enum class TweenIdAnimation : int { In = 0, Out = 1, Loop = 2, Punch = 3, State = 4 };

// The member name, as it appears in tween identifiers.
constexpr const char* ToString(TweenIdAnimation a) {
    switch (a) {
        case TweenIdAnimation::In: return "In";
        case TweenIdAnimation::Out: return "Out";
        case TweenIdAnimation::Loop: return "Loop";
        case TweenIdAnimation::Punch: return "Punch";
        case TweenIdAnimation::State: return "State";
    }
    return "";
}

}  // namespace Ostrel::UI
