/*
 * Pairs a craftable product with the sprite stored for it.
 */
#pragma once
#include "game/core/Item/ProductID.h"
#include "game/core/ScriptData/Sprite.h"

struct CraftSprite {
    ::ProductID id{};
    Sprite itemSprite;
};
