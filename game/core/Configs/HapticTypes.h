/*
 * Declares the haptic patterns as a one-byte enum, from a macro list in which each name carries
 * its fixed number.
 */
#pragma once
// Fallback pattern for devices without fine haptics.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_HAPTIC_TYPES_MEMBERS(X)                                                       \
    X(None, 0) X(Selection, 1) X(Success, 2) X(Warning, 3) X(Failure, 4) X(LightImpact, 5) \
    X(MediumImpact, 6) X(HeavyImpact, 7)

GAME_ENUM(HapticTypes, std::uint8_t, GAME_HAPTIC_TYPES_MEMBERS);

#undef GAME_HAPTIC_TYPES_MEMBERS
