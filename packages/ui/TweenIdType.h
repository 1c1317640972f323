#pragma once

namespace Ostrel::UI {

enum class TweenIdType : int { Move = 0, Rotate = 1, Scale = 2, Fade = 3 };

// The member name, as it appears in tween identifiers.
constexpr const char* ToString(TweenIdType t) {
    switch (t) {
        case TweenIdType::Move: return "Move";
        case TweenIdType::Rotate: return "Rotate";
        case TweenIdType::Scale: return "Scale";
        case TweenIdType::Fade: return "Fade";
    }
    return "";
}

}  // namespace Ostrel::UI
