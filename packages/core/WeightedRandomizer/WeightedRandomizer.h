#pragma once
// Values drawn with probability proportional to their integer weight, from the engine's global
// generator.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "packages/core/WeightedRandomizer/WeightedChance.h"

namespace Ostrel::Core {

template <class T>
    requires std::equality_comparable<T> && std::default_initializable<T>
class WeightedRandomizer {
public:
    // A non-zero seed re-seeds the global generator, which every later draw of the game shares.
    WeightedRandomizer(int maxValue, int seed) {
        elementList.reserve(static_cast<std::size_t>(std::max(0, maxValue)));
        if (seed != 0) engine::Random::InitState(static_cast<std::uint32_t>(seed));
    }

    void SetSeed(int) {}

    void AddOrUpdateValue(const T& value, std::int32_t weight) {
        auto it = Find(value);
        if (it != elementList.end())
            it->Weight = weight;
        else
            elementList.emplace_back(value, weight);
        RecomputeSums();
    }

    std::int32_t GetWeight(const T& value) const {
        auto it = Find(value);
        return it == elementList.end() ? 0 : it->Weight;
    }

    // Nothing when the value is not listed.
    const WeightedChance<T>* TryGetValue(const T& value) const {
        auto it = Find(value);
        return it == elementList.end() ? nullptr : &*it;
    }

    // The total stays as it was until the next add.
    void ClearElementList() { elementList.clear(); }

    T GetRandom() const {
        const int r = totalWeight > 0 ? engine::Random::Range(0, totalWeight) : 0;
        for (const auto& e : elementList)
            if (e.AdjustedWeight > static_cast<float>(r)) return e.Value;
        return T{};
    }

    const std::vector<WeightedChance<T>>& ElementList() const { return elementList; }
    std::int32_t TotalWeight() const { return totalWeight; }

private:
    auto Find(const T& value) const {
        return std::find_if(elementList.begin(), elementList.end(), [&](const auto& e) { return e.Value == value; });
    }
    auto Find(const T& value) {
        return std::find_if(elementList.begin(), elementList.end(), [&](const auto& e) { return e.Value == value; });
    }

    // A negative weight counts as 0: it is never drawn and cannot shrink the others' share.
    // The total stops at the largest int instead of wrapping negative.
    void RecomputeSums() {
        std::int64_t sum = 0;
        for (auto& e : elementList) {
            sum = std::min<std::int64_t>(sum + std::max(0, e.Weight), std::numeric_limits<std::int32_t>::max());
            e.AdjustedWeight = static_cast<float>(sum);
        }
        totalWeight = static_cast<std::int32_t>(sum);
    }

    std::vector<WeightedChance<T>> elementList;
    std::int32_t totalWeight = 0;
};

}  // namespace Ostrel::Core
