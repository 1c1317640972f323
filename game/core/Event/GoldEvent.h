#pragma once
// The new gold total (not the change). Reused: held by the saved profile.
#include "packages/core/EventManager/GameEvent.h"

struct GoldEvent : Ostrel::Core::GameEvent {
    int Gold = 0;

    explicit GoldEvent(int _gold) : Gold(_gold) {}
    GoldEvent() = default;
};
