/*
 * Turns the player's crossings of the trigger into paired SpawnEnemy and ClearEnemy calls, with
 * PlayerChecked as the latch that ignores repeats.
 */
#include "game/creatures/GuardZone/GuardZoneSensor.h"

#include "engine/physics/Collider.h"
#include "game/creatures/GuardZone/GuardZone.h"

void GuardZoneSensor::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player") || PlayerChecked) return;
    if (guardZone) guardZone->SpawnEnemy(false);
    // Set even if the zone declined to spawn, so another try from here needs an exit first.
    PlayerChecked = true;
}

void GuardZoneSensor::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Player") || !PlayerChecked) return;
    if (guardZone) guardZone->ClearEnemy();
    PlayerChecked = false;
}
