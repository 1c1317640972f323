#pragma once
// Body and face material of each outfit.
#include <map>

#include "game/core/Configs/Material.h"
#include "game/core/ScriptData/CharacterType.h"

struct MaterialCollection {
    std::map<CharacterType, Material> charBodyMaterialDict;
    std::map<CharacterType, Material> charFaceMaterialDict;
};
