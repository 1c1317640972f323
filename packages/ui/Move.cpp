/*
 * Resets a move to its defaults under a type and direction, or copies it reversed.
 */
#include "packages/ui/Move.h"

namespace Ostrel::UI {

void Move::Reset(AnimationType type, MoveDirection direction) {
    *this = Move{};
    animationType = type;
    moveDirection = direction;
}

Move Move::Reverse() const {
    Move m = *this;
    m.animationType = Reversed(animationType);
    return m;
}

}  // namespace Ostrel::UI
