#pragma once
#include <cstdint>
#include <utility>

namespace Ostrel::Core {

template <class T>
struct WeightedChance {
    WeightedChance(T value, std::int32_t weight) : Value(std::move(value)), Weight(weight) {}

    T Value;
    std::int32_t Weight = 0;
    // The running sum of the weights up to and including this entry.
    float AdjustedWeight = 0;
};

}  // namespace Ostrel::Core
