/*
 * Brings a saucer and its alien zone onto the map together and takes them off again. The object is
 * switched on before the animation and the spawn begin, and switched off only after the animation
 * is stopped and the zone cleared.
 */
#include "game/creatures/Alien/AlienGroupController.h"

#include "engine/core/GameObject.h"
#include "game/core/Controllers/GameController.h"
#include "game/creatures/Alien/UFOAnimation.h"
#include "game/creatures/GuardZone/GuardZone.h"

void AlienGroupController::Activate() {
    // The zone heard no day while it was away: its respawn counts from the arrival.
    auto* hub = Tarnwick::GameController::Instance();
    if (enemyZone && hub && hub->_timeController) enemyZone->currentDay = hub->_timeController->GetDay();
    gameObject()->SetActive(true);
    if (ufoAnimation) ufoAnimation->ChangeUFOAnimationStatus(true);
    if (enemyZone) enemyZone->SpawnEnemy(true);
}

void AlienGroupController::Deactivate() {
    if (ufoAnimation) ufoAnimation->ChangeUFOAnimationStatus(false);
    if (enemyZone) enemyZone->ClearEnemy();
    gameObject()->SetActive(false);
}
