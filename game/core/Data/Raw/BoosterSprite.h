/*
 * Pairs a booster type with the sprite stored for it.
 */
#pragma once
#include "game/core/ScriptData/BoosterType.h"
#include "game/core/ScriptData/Sprite.h"

struct BoosterSprite {
    ::BoosterType id{};
    Sprite boosterSprite;
};
