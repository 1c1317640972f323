#pragma once
// The replay after a death. Reused: held by the character controller.
#include "packages/core/EventManager/GameEvent.h"

struct PlayerRevive : Ostrel::Core::GameEvent {
    PlayerRevive() = default;
};
