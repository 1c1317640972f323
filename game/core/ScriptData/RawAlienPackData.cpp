/*
 * Copies the rows matching an id into the shared list; an unknown id leaves it empty.
 */
#include "game/core/ScriptData/RawAlienPackData.h"

const std::vector<RawAlienPack>& RawAlienPackData::GetAlienPack(int id) {
    result_.clear();
    for (const auto& row : rawAlienPacks)
        if (row.Id == id) result_.push_back(row);
    return result_;
}
