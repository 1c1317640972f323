/*
 * Pairs a character type with its weight in a draw.
 */
#pragma once
#include "game/core/ScriptData/CharacterType.h"

struct RawAIOutfit {
    ::CharacterType CharacterType{};
    int Rate = 0;                      // draw weight
};
