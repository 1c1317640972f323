#pragma once
// The first-start outfit was chosen. Reused: held by the choice panel; nothing listens.
#include "packages/core/EventManager/GameEvent.h"

struct SelectPlayerEvent : Ostrel::Core::GameEvent {
    SelectPlayerEvent() = default;
};
