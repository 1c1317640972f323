/*
 * Pairs a global item id with the sprite stored for it.
 */
#pragma once
#include "game/core/Item/GlobalItemID.h"
#include "game/core/ScriptData/Sprite.h"

struct ItemSprite {
    ::GlobalItemID id{};
    Sprite itemSprite;
};
