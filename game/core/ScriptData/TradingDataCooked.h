#pragma once
// The Christmas trade offers the game draws from: a cooked copy of the authored trade table.
#include <array>
#include <functional>
#include <vector>

#include "game/core/Data/Raw/RawTradingNoel.h"
#include "game/core/ScriptData/RawTradingNoelData.h"

class TradingDataCooked {
public:
    static constexpr int kSlotCount = 8;
    // A whole number from min up to but excluding max (the engine's integer range).
    using RandomRange = std::function<int(int min, int maxExclusive)>;

    RawTradingNoelData data;
    std::vector<RawTradingNoel> rawTradingNoels;

    // One row per offer slot 1 to 8, drawn by `Rate` among the rows of that slot; a slot with
    // no rows stays null, rows of other slot numbers are ignored.
    std::array<const RawTradingNoel*, kSlotCount> GetRandomTradingSlots(const RandomRange& random) const;

    // Makes `rawTradingNoels` the list of the referenced table (the editor's cooking step).
    void UpdateList();

    // The first row at which the running sum of rates exceeds a draw from [0, sum); the last row
    // when every rate is 0. Null for an empty group.
    static const RawTradingNoel* GetWeightedRandom(const std::vector<const RawTradingNoel*>& group,
                                                   const RandomRange& random);
};
