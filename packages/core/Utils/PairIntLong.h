/*
 * A distinct class for 32-bit keys with 64-bit values, reusing Pair's constructors.
 */
#pragma once
#include <cstdint>

#include "packages/core/Utils/Pair.h"

namespace Ostrel::Core {

class PairIntLong : public Pair<std::int32_t, std::int64_t> {
public:
    using Pair::Pair;
};

}  // namespace Ostrel::Core
