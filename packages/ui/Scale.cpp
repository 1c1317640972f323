/*
 * Resets a scale to its defaults under a type, or copies it reversed.
 */
#include "packages/ui/Scale.h"

namespace Ostrel::UI {

void Scale::Reset(AnimationType type) {
    *this = Scale{};
    animationType = type;
}

Scale Scale::Reverse() const {
    Scale s = *this;
    s.animationType = Reversed(animationType);
    return s;
}

}  // namespace Ostrel::UI
