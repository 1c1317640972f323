/*
 * Starts the map's two run-time parts independently, so a missing campfire does not keep the
 * respawner from starting.
 */
#include "game/core/Others/MapManager.h"

#include "engine/core/Debug.h"

void MapManager::Init() {
    if (campfire)
        campfire->Init();
    else
        engine::EngineLog::Error("[MapManager] the map has no campfire");
    if (itemRespawner)
        itemRespawner->Init();
    else
        engine::EngineLog::Error("[MapManager] the map has no item respawner");
}
