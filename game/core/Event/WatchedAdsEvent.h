#pragma once
// Declared for the bus; never made.
#include "packages/core/EventManager/GameEvent.h"

struct WatchedAdsEvent : Ostrel::Core::GameEvent {
    WatchedAdsEvent() = default;
};
