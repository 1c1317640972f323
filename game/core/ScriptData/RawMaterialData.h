#pragma once
// Nothing holds or reads it.
#include <vector>

#include "game/core/Data/Raw/RawMaterial.h"

class RawMaterialData {
public:
    std::vector<RawMaterial> rawMaterials;
};
