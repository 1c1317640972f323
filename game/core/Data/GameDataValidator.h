#pragma once
// What the game relies on across the rows of the loaded data: rows that readers need, tables
// read by position, weights, and values that would send a reader out of its lists.
#include <string>

#include "game/core/Data/GameData.h"

class GameDataValidator {
public:
    // False with a message naming the file, the row and the field of the first problem.
    static bool Validate(const GameData& data, std::string& error);
};
