/*
 * Passes the "ActivateSpawnReward" message on to the linked chest, if one is set; any other
 * message returns false as unhandled.
 */
#include "game/world/Chest/ChestAnimation.h"

#include "game/world/Chest/ChestRewardOnMap.h"

void ChestAnimation::ActivateSpawnReward() {
    if (ChestRewardOnMap* chest = chestScript.get()) chest->SpawnReward();
}

bool ChestAnimation::OnMessage(std::string_view name) {
    if (name != "ActivateSpawnReward") return false;
    ActivateSpawnReward();
    return true;
}
