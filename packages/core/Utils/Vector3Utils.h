/*
 * Returns fixed three-dimensional vectors by value from constexpr functions, so no caller can
 * alter a shared copy. In names such as OneP25 the digits after P are decimals, giving 1.25, but
 * ZeroP30 and P360 hold the whole numbers 30 and 360.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace Ostrel::Core {

// Shared vector constants, mostly scales of effects and UI.
class Vector3Utils {
public:
    using V = engine::Vector3;
    static constexpr V Zero() { return {0, 0, 0}; }
    static constexpr V One() { return {1, 1, 1}; }
    // As a scale this mirrors x; One2 mirrors y and One3 both.
    static constexpr V One1() { return {-1, 1, 1}; }
    // The fractional scales change x and y alike and leave z at 1.
    static constexpr V OneP1() { return {1.1f, 1.1f, 1}; }
    static constexpr V One2() { return {1, -1, 1}; }
    static constexpr V One3() { return {-1, -1, 1}; }
    static constexpr V OneX() { return {1, 0, 0}; }
    static constexpr V OneY() { return {0, 1, 0}; }
    static constexpr V OneP5Y() { return {0, 1.5f, 0}; }
    // With a Y in the name the fraction goes to y and x and z are 0, unlike ZeroP5, which is {0.5,
    // 0.5, 1}.
    static constexpr V ZeroYP5() { return {0, 0.5f, 0}; }
    // Unlike OneP5Y, x and z are 1 here, not 0.
    static constexpr V OneYP8() { return {1, 1.8f, 1}; }
    static constexpr V ZeroYP2() { return {0, 0.2f, 0}; }
    static constexpr V ZeroYP3() { return {0, 0.3f, 0}; }
    static constexpr V ZeroYP4() { return {0, 0.4f, 0}; }
    static constexpr V OneP2() { return {1.2f, 1.2f, 1}; }
    static constexpr V OneP25() { return {1.25f, 1.25f, 1}; }
    static constexpr V OneP3() { return {1.3f, 1.3f, 1}; }
    static constexpr V OneP5() { return {1.5f, 1.5f, 1}; }
    static constexpr V OneP6() { return {1.6f, 1.6f, 1}; }
    static constexpr V OneP8() { return {1.8f, 1.8f, 1}; }
    static constexpr V ZeroP1() { return {0.1f, 0.1f, 1}; }
    static constexpr V ZeroP2() { return {0.2f, 0.2f, 1}; }
    static constexpr V ZeroP3() { return {0.3f, 0.3f, 1}; }
    static constexpr V ZeroP35() { return {0.35f, 0.35f, 1}; }
    static constexpr V ZeroP4() { return {0.4f, 0.4f, 1}; }
    static constexpr V ZeroP5() { return {0.5f, 0.5f, 1}; }
    static constexpr V ZeroP6() { return {0.6f, 0.6f, 1}; }
    static constexpr V ZeroP7() { return {0.7f, 0.7f, 1}; }
    static constexpr V ZeroP8() { return {0.8f, 0.8f, 1}; }
    static constexpr V ZeroP9() { return {0.9f, 0.9f, 1}; }
    static constexpr V ZeroP30() { return {0, 0, 30}; }
    static constexpr V P360() { return {0, 0, 360}; }
    // Two and Three scale z as well, whereas TwoP2 and TwoP5 keep it at 1.
    static constexpr V Two() { return {2, 2, 2}; }
    static constexpr V TwoP2() { return {2.2f, 2.2f, 1}; }
    static constexpr V TwoP5() { return {2.5f, 2.5f, 1}; }
    static constexpr V Three() { return {3, 3, 3}; }
    // Other and Other2 are small steps along negative x; their names give no hint of the size.
    static constexpr V Other() { return {-0.15f, 0, 0}; }
    static constexpr V Other2() { return {-0.25f, 0, 0}; }
};

}  // namespace Ostrel::Core
