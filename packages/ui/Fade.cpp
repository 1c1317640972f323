/*
 * Resets a fade to its defaults under a type, or copies it reversed.
 */
#include "packages/ui/Fade.h"

namespace Ostrel::UI {

void Fade::Reset(AnimationType type) {
    *this = Fade{};
    animationType = type;
}

Fade Fade::Reverse() const {
    Fade f = *this;
    f.animationType = Reversed(animationType);
    return f;
}

}  // namespace Ostrel::UI
