#pragma once
// Read by position: the row at index = the `TreeSize` value.
#include "game/core/ScriptData/TreeSize.h"

struct RawTree {
    ::TreeSize TreeSize{};
    int MinimumLogDrop = 0;  // logs a felled tree drops
};
