#pragma once
// Declared for the bus; never made.
#include "packages/core/EventManager/GameEvent.h"

struct LootItemEvent : Ostrel::Core::GameEvent {
    LootItemEvent() = default;
};
