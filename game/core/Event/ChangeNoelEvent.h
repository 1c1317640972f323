#pragma once
// The Christmas-mode switch. Some components listen; nothing raises it (the event stays off).
#include "packages/core/EventManager/GameEvent.h"

struct ChangeNoelEvent : Ostrel::Core::GameEvent {
    bool isNoel = false;

    explicit ChangeNoelEvent(bool isNoel) : isNoel(isNoel) {}
    ChangeNoelEvent() = default;
};
