/*
 * Draws the trade offers by grouping the cooked rows by slot and making one weighted draw per
 * valid slot. UpdateList must have filled rawTradingNoels, or each offer is null. The offers point
 * into that vector, so refilling it can leave earlier results dangling.
 */
#include "game/core/ScriptData/TradingDataCooked.h"

#include <algorithm>
#include <climits>
#include <utility>

std::array<const RawTradingNoel*, TradingDataCooked::kSlotCount> TradingDataCooked::GetRandomTradingSlots(
    const RandomRange& random) const {
    std::array<const RawTradingNoel*, kSlotCount> slots{};

    // Groups in order of each slot's first appearance, rows in table order.
    std::vector<std::pair<int, std::vector<const RawTradingNoel*>>> groups;
    for (const auto& row : rawTradingNoels) {
        auto it = groups.begin();
        while (it != groups.end() && it->first != row.Slot) ++it;
        if (it == groups.end()) {
            groups.emplace_back(row.Slot, std::vector<const RawTradingNoel*>{});
            // Taken again because emplace_back may reallocate and invalidate the old iterator.
            it = groups.end() - 1;
        }
        it->second.push_back(&row);
    }

    for (const auto& [slot, group] : groups) {
        if (slot < 1 || slot > kSlotCount) continue;
        slots[static_cast<std::size_t>(slot - 1)] = GetWeightedRandom(group, random);
    }
    return slots;
}

void TradingDataCooked::UpdateList() { rawTradingNoels = data.rawTradingNoels; }

// With rates 2, 0 and 3 the roll is 0 to 4: 0 and 1 pick the first row, 2 to 4 the third, and the
// zero-rate row can't win.
const RawTradingNoel* TradingDataCooked::GetWeightedRandom(const std::vector<const RawTradingNoel*>& group,
                                                           const RandomRange& random) {
    if (group.empty()) return nullptr;
    long long sum = 0;
    for (const auto* row : group) sum += row->Rate;
    // Negative rates are refused when the data loads; a sum outside int would need them.
    int roll = sum > 0 ? random(0, static_cast<int>(std::min<long long>(sum, INT_MAX))) : 0;
    long long running = 0;
    for (const auto* row : group) {
        running += row->Rate;
        if (running > roll) return row;
    }
    // Reached when the rates are all 0, since a running sum of 0 doesn't exceed a roll of 0.
    return group.back();
}
