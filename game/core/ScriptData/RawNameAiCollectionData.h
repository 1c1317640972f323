/*
 * Holds the RawNameAiCollection rows, a separate row type from NameAiCollection, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawNameAiCollection.h"

class RawNameAiCollectionData {
public:
    std::vector<RawNameAiCollection> rawNameAiCollections;
};
