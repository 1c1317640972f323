#pragma once
#include <vector>

#include "game/core/Data/Raw/RawPet.h"
#include "game/core/ScriptData/PetType.h"

class RawPetData {
public:
    std::vector<RawPet> rawPets;

    // The first row of that key in table order; null when there is none.
    const RawPet* GetPetData(PetType type) const;
};
