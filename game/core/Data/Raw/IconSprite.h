/*
 * Pairs an icon type with the sprite stored for it.
 */
#pragma once
#include "game/core/ScriptData/IconType.h"
#include "game/core/ScriptData/Sprite.h"

struct IconSprite {
    ::IconType id{};
    Sprite itemSprite;
};
