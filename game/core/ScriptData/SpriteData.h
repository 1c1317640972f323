/*
 * Groups six icon lists, one for each kind of sprite entry, as plain vectors; a search must run
 * front to back for the first entry to win.
 */
#pragma once
// Icons by identifier; the first entry of an id wins.
#include <vector>

#include "game/core/Data/Raw/AmmoSprite.h"
#include "game/core/Data/Raw/BoosterSprite.h"
#include "game/core/Data/Raw/BuffSprite.h"
#include "game/core/Data/Raw/CraftSprite.h"
#include "game/core/Data/Raw/IconSprite.h"
#include "game/core/Data/Raw/ItemSprite.h"

class SpriteData {
public:
    std::vector<ItemSprite> data;
    std::vector<IconSprite> IconType;
    std::vector<CraftSprite> IconCraft;
    std::vector<AmmoSprite> AmmoSprites;
    std::vector<BoosterSprite> BoosterSprites;
    std::vector<BuffSprite> BuffTypes;
};
