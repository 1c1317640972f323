/*
 * Caps how many chests may exist for one wall group level.
 */
#pragma once
struct RawChestSpawnLimit {
    int WallGroupLevel = 0;
    int MaxChestCount = 0;
};
