#pragma once
// True lights the placed torches, false puts them out.
#include "packages/core/EventManager/GameEvent.h"

struct UpdateTorch : Ostrel::Core::GameEvent {
    bool torchStatus = false;

    explicit UpdateTorch(bool newStatus) : torchStatus(newStatus) {}
};
