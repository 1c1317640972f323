/*
 * Pairs a pet type with its draw weight; validation refuses negatives.
 */
#pragma once
#include "game/core/ScriptData/PetType.h"

struct RawAIPet {
    ::PetType PetType{};
    int Rate = 0;
};
