/*
 * Defines the one-byte enum that picks which tutorial's screens TutorialPanel shows.
 */
#pragma once
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_TUTORIAL_TYPE_MEMBERS(X) X(WoodChoppingTutorial, 0) X(WolfAttackTutorial, 1)

GAME_ENUM(TutorialType, std::uint8_t, GAME_TUTORIAL_TYPE_MEMBERS);

#undef GAME_TUTORIAL_TYPE_MEMBERS
