#pragma once
// The inventory changed. Reused: held by the inventory.
#include "packages/core/EventManager/GameEvent.h"

struct UpdateInventoryEvent : Ostrel::Core::GameEvent {
    UpdateInventoryEvent() = default;
};
