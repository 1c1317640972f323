#pragma once
// Switches the pick-up analytics and the physics of the loose items under it (authoring).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Item;

class ItemOnMapTrackingManager : public engine::Component {
public:
    std::vector<engine::Ref<Item>> itemsOnMap;

    void CollectItems();
    // On: their pick-up sends the collection event and their bodies fall; off: no event.
    void TrackingOn();
    void TrackingOff();
};
