/*
 * Sorts the scene's guard zones into seven lists by campfire level. The map built in Awake points
 * at those member lists, so it reflects whatever CollectZones last put there.
 */
#include "game/creatures/GuardZone/GuardZoneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Application.h"
#include "game/creatures/GuardZone/GuardZone.h"

void GuardZoneManager::Awake() {
    _guardLevels = {{0, &Lv_0}, {1, &Lv_1}, {2, &Lv_2}, {3, &Lv_3}, {4, &Lv_4}, {5, &Lv_5}, {6, &Lv_6}};
}

int GuardZoneManager::CollectZones() {
    ZoneList* lists[] = {&Lv_0, &Lv_1, &Lv_2, &Lv_3, &Lv_4, &Lv_5, &Lv_6};
    for (ZoneList* l : lists) l->clear();
    // The true argument includes zones on inactive objects.
    const auto zones = engine::FindObjectsOfType<GuardZone>(true);
    for (GuardZone* z : zones) {
        const int lv = static_cast<int>(z->_LvCampFire);
        if (lv < 0 || lv > 6) continue;
        lists[lv]->emplace_back(z);
    }
    engine::Debug::LogFormat("[GuardZoneManager] {} guard zones found", zones.size());
    // Zones skipped for their level are counted too.
    return static_cast<int>(zones.size());
}
