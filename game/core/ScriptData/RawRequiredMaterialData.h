/*
 * Holds the RawRequiredMaterial rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawRequiredMaterial.h"

class RawRequiredMaterialData {
public:
    std::vector<RawRequiredMaterial> rawRequiredMaterials;
};
