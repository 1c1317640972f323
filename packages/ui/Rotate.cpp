/*
 * Resets a rotation to its defaults under a type, or copies it reversed.
 */
#include "packages/ui/Rotate.h"

namespace Ostrel::UI {

void Rotate::Reset(AnimationType type) {
    *this = Rotate{};
    animationType = type;
}

Rotate Rotate::Reverse() const {
    Rotate r = *this;
    r.animationType = Reversed(animationType);
    return r;
}

}  // namespace Ostrel::UI
