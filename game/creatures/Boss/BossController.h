#pragma once
// The night boss's controller on the campfire. Only what the clock calls is here so far.
#include "engine/core/Component.h"

class BossController : public engine::Component {
public:
    bool spawnedInthisNight = false;

    // The boss picks whom it hunts tonight.
    virtual void SetTarget() { ++setTargetCalls; }
    // A spawned boss leaves at daybreak.
    virtual void BossEscape() { ++bossEscapeCalls; }

    int setTargetCalls = 0;
    int bossEscapeCalls = 0;
};
