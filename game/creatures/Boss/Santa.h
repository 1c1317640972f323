#pragma once
// The Santa boss of the snow land: the wolf's states with its own chase, kept inside the snow land.
#include "game/creatures/Boss/Boss.h"

// The design's `_Santa`.
class Santa_ final : public Boss_ {
public:
    void RegisterStates() override;
    void SetInfor() override;
    void BossReturnPool() override;
};
