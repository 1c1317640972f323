/*
 * Pairs an ammunition type with the sprite stored for it.
 */
#pragma once
#include "game/core/ScriptData/AmmoType.h"
#include "game/core/ScriptData/Sprite.h"

struct AmmoSprite {
    ::AmmoType id{};
    Sprite ammoSprite;
};
