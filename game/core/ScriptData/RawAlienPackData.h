#pragma once
#include <vector>

#include "game/core/Data/Raw/RawAlienPack.h"

class RawAlienPackData {
public:
    std::vector<RawAlienPack> rawAlienPacks;

    // Every row of the pack in table order, in a list this asset owns and refills on each
    // call: use it before the next call.
    const std::vector<RawAlienPack>& GetAlienPack(int id);

private:
    std::vector<RawAlienPack> result_;
};
