#pragma once
// What the boss and its states read of the scene: the fire, the snow land and the clock.
#include "game/core/Controllers/GameController.h"
#include "game/creatures/Enemy/MapBoundary.h"
#include "game/world/Campfire/CampfireScript.h"

namespace bossworld {
inline CampfireScript* Fire() {
    auto* hub = Tarnwick::GameController::Instance();
    return hub ? hub->Campfire() : nullptr;
}
// No campfire counts as a fire that is out.
inline bool FireOut() {
    CampfireScript* f = Fire();
    return !f || f->CampfireTurnOff();
}
inline MapBoundary* SnowLand() {
    auto* hub = Tarnwick::GameController::Instance();
    return hub ? hub->IceLand.get() : nullptr;
}
inline bool InSnowLand(const engine::Vector3& p) {
    MapBoundary* s = SnowLand();
    return s && s->IsInside(p);
}
inline bool NightEvents() {
    auto* hub = Tarnwick::GameController::Instance();
    return hub && hub->_timeController && hub->_timeController->nightEventsStarted;
}
}  // namespace bossworld
