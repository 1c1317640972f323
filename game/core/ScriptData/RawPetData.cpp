/*
 * Finds a pet row by linear scan; the pointer leads into rawPets.
 */
#include "game/core/ScriptData/RawPetData.h"

const RawPet* RawPetData::GetPetData(PetType type) const {
    for (const auto& row : rawPets)
        if (row.PetType == type) return &row;
    return nullptr;
}
