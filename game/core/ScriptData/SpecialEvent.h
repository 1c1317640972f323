/*
 * Lists the special events, None at 0. The digit ending a kid's cave name is its value here, not
 * its KidType: Koala is 4 here and 1 there.
 */
#pragma once
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_SPECIAL_EVENT_MEMBERS(X)                                                           \
    X(None, 0) X(DinoKidCaveAppear_1, 1) X(KrakenKidCaveAppear_2, 2) X(SquidKidCaveAppear_3, 3) \
    X(KoalaKidCaveAppear_4, 4) X(TheWolfStartToHunt, 5) X(CultistAttack, 6) X(AlienInvasion, 7)

GAME_ENUM(SpecialEvent, std::uint8_t, GAME_SPECIAL_EVENT_MEMBERS);

#undef GAME_SPECIAL_EVENT_MEMBERS
