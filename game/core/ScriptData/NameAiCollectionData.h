/*
 * Holds the NameAiCollection rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/NameAiCollection.h"

class NameAiCollectionData {
public:
    std::vector<NameAiCollection> nameAiCollections;
};
