/*
 * Four length classes numbered from 1, so zero names none of them.
 */
#pragma once
#include <cstdint>

namespace Ostrel::Core {

enum class NumberLengthType : std::int32_t {
    Short = 1,
    Medium = 2,
    Long = 3,
    VeryLong = 4,
};

}  // namespace Ostrel::Core
