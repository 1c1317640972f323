#pragma once
// Reused: held by the character controller.
#include "packages/core/EventManager/GameEvent.h"

struct PlayerDie : Ostrel::Core::GameEvent {
    PlayerDie() = default;
};
