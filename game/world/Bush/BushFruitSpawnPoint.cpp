/*
 * Ties one fruit to one spot: storing a fruit closes the spot, and taking that same fruit reopens
 * it and tells the bush.
 */
#include "game/world/Bush/BushFruitSpawnPoint.h"

#include "game/world/Bush/BushScript.h"

void BushFruitSpawnPoint::SetFoodToThisSlot(Item* food) {
    foodInThisSlot = food;
    _isValid = false;
}

void BushFruitSpawnPoint::ReportFoodTaken(Item* food) {
    if (!food || !foodInThisSlot || foodInThisSlot.get() != food) return;
    _isValid = true;
    if (BushScript* bush = bushHoldingThisSpawnPoint.get()) bush->ReportFreeSpawnPoint(this, food);
}
