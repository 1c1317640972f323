#pragma once
// The pets; 0 is no pet. The names are ours and go into placement names.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_PET_TYPE_MEMBERS(X)                                                                    \
    X(None, 0) X(Puppy, 1) X(Kitten, 2) X(Bunny, 3) X(Fox_Cub, 4) X(Owl, 5) X(Raccoon, 6)           \
    X(Hedgehog, 7) X(Penguin, 8) X(Panda, 9) X(Koala, 10) X(Turtle, 11) X(Parrot, 12) X(Piglet, 13) \
    X(Duckling, 14) X(Frog, 15) X(Squirrel, 16) X(Lamb, 17) X(Chick, 18) X(Bear_Cub, 19)            \
    X(Wolf_Pup, 20) X(Baby_Dragon, 21) X(Unicorn, 22) X(Phoenix, 23) X(Ghost_Cat, 24)               \
    X(Robo_Dog, 25)

GAME_ENUM(PetType, std::uint8_t, GAME_PET_TYPE_MEMBERS);

#undef GAME_PET_TYPE_MEMBERS
