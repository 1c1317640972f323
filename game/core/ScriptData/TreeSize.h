#pragma once
// Index of the tree rows, read by position.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_TREE_SIZE_MEMBERS(X)   \
    X(Big_Tree, 0) X(Small_Tree, 1)

GAME_ENUM(TreeSize, std::uint8_t, GAME_TREE_SIZE_MEMBERS);

#undef GAME_TREE_SIZE_MEMBERS
