#pragma once
#include "game/core/ScriptData/ChestType.h"
#include "game/core/ScriptData/UnlockType.h"

struct RawChest {
    ::ChestType ChestType{};
    ::UnlockType UnlockType{};
    int Price = 0;               // videos of a video chest
};
