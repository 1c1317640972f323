#pragma once
#include "game/core/ScriptData/BuffStatsType.h"

struct RawLvBuff {
    ::BuffStatsType buffStatsType{};
    int value = 0;
    int rate = 0;                      // draw weight within its type
};
