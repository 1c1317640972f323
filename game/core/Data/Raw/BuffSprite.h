/*
 * Pairs a buff type with the sprite stored for it.
 */
#pragma once
#include "game/core/ScriptData/BuffStatsType.h"
#include "game/core/ScriptData/Sprite.h"

struct BuffSprite {
    ::BuffStatsType id{};
    Sprite buffSprite;
};
