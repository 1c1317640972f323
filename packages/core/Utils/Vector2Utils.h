/*
 * Supplies the two-dimensional zero vector as a constexpr value.
 */
#pragma once
#include "engine/math/Vector2.h"

namespace Ostrel::Core {

class Vector2Utils {
public:
    static constexpr engine::Vector2 Zero() { return {0, 0}; }
};

}  // namespace Ostrel::Core
