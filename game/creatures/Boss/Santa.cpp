/*
 * Sets up the Santa boss with its own chase state and starts it chasing, with the inSideCF and
 * scare flags cleared.
 */
#include "game/creatures/Boss/Santa.h"

#include <memory>

#include "game/core/Configs/ObjectPool.h"
#include "game/creatures/Boss/States/SantaChasingState.h"

void Santa_::RegisterStates() { RegisterBossStates(std::make_unique<SantaChasingState>(this)); }

void Santa_::SetInfor() {
    Boss_::SetInfor();
    // Cleared before the chase, whose OnEnter turns to escape while inSideCF is set.
    inSideCF = false;
    scare = false;
    ChangeState<BossChasingState>();
}

void Santa_::BossReturnPool() { ReturnThrough(&ObjectPool::SantaReturnPool); }
