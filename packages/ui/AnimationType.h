#pragma once

namespace Ostrel::UI {

// The numbers are stored in authored animation records.
enum class AnimationType : int { In = 0, Out = 1, State = 2 };

// In and Out swap; State (and anything else) stays.
constexpr AnimationType Reversed(AnimationType t) {
    return t == AnimationType::In ? AnimationType::Out : t == AnimationType::Out ? AnimationType::In : t;
}

}  // namespace Ostrel::UI
