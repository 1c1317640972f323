/*
 * Passes the damage of a hit on to the linked campfire, and drops it when none is set.
 */
#include "game/creatures/Enemy/CampFireTakeDamge.h"

#include "game/world/Campfire/CampfireScript.h"

void CampFireTakeDamge::TakeDamage(int n) {
    if (campFire) campFire->CampFireTakeDamge(n);
}
