#pragma once
// Weight of a campfire level when a bot picks a tree.
struct rawTreeSelectRate {
    int Level = 0;  // campfire level
    int rate = 0;
};
