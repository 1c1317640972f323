#pragma once
// A fruit spot of a bush. The bush marks the fruit it grows here; taking that fruit frees the spot.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Item/Item.h"
#include "game/world/Bush/IValid.h"

class BushScript;

class BushFruitSpawnPoint : public engine::Component, public IValid {
public:
    engine::Ref<Item> foodInThisSlot;
    engine::Ref<BushScript> bushHoldingThisSpawnPoint;

    bool isValid() const override { return _isValid; }
    void isValid(bool value) override { _isValid = value; }

    // Records the fruit and marks the spot taken.
    void SetFoodToThisSlot(Item* food);
    // Frees the spot when `food` is the fruit it holds; any other item is ignored.
    virtual void ReportFoodTaken(Item* food);

private:
    bool _isValid = true;
};
