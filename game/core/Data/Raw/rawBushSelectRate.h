#pragma once
// Weight of a campfire level when a bot picks a bush.
struct rawBushSelectRate {
    int Level = 0;  // campfire level
    int rate = 0;
};
