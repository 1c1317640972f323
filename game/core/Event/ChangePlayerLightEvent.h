#pragma once
// The player's light must be re-evaluated. New from the clock; reused by the campfire and
// by each torch, which hold one each.
#include "packages/core/EventManager/GameEvent.h"

struct ChangePlayerLightEvent : Ostrel::Core::GameEvent {
    ChangePlayerLightEvent() = default;
};
