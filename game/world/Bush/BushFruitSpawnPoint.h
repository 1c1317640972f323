#pragma once
// A fruit spot of a bush. The bush marks the fruit it grows here; taking that fruit frees the spot.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Item/Item.h"

class BushFruitSpawnPoint : public engine::Component {
public:
    // Frees the spot when `item` is the fruit it holds; any other item is ignored.
    virtual void ReportFoodTaken(Item* item) {
        if (!item || !fruit || fruit.get() != item) return;
        fruit.Reset();
        ++takenReports;
    }

    engine::Ref<Item> fruit;
    int takenReports = 0;
};
