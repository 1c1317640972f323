#pragma once
// The outfits. 0 and 8 are the boy's and the girl's default outfits; the names are ours and
// are saved as text in "skin_unlocked", so they stay as they are once shipped.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_CHARACTER_TYPE_MEMBERS(X)                                                               \
    X(Default_Boy, 0) X(Lumberjack, 1) X(Hunter, 2) X(Ranger, 3) X(Scout, 4) X(Miner, 5)             \
    X(Fisherman, 6) X(Firefighter, 7) X(Default_Girl, 8) X(Explorer, 9) X(Gardener, 10) X(Nurse, 11) \
    X(Chef, 12) X(Camper, 13) X(Archer, 14) X(Trapper, 15) X(Knight, 16) X(Ninja, 17) X(Pirate, 18)  \
    X(Astronaut, 19) X(Samurai, 20) X(Wizard, 21) X(Witch, 22) X(Viking, 23) X(Cowboy, 24)           \
    X(Robot, 25) X(Ghost, 26) X(Snowman, 27) X(Frost_Queen, 28)

GAME_ENUM(CharacterType, std::uint8_t, GAME_CHARACTER_TYPE_MEMBERS);

#undef GAME_CHARACTER_TYPE_MEMBERS
