/*
 * Pairs one special event with an on/off flag.
 */
#pragma once
// Declared for the bus; never made.
#include "packages/core/EventManager/GameEvent.h"
#include "game/core/ScriptData/SpecialEvent.h"

struct SpecialEventChange : Ostrel::Core::GameEvent {
    bool eventActivation = false;
    SpecialEvent specialEventType = {};

    // Takes the event first and the status second, the reverse of the order the fields are
    // declared in.
    SpecialEventChange(SpecialEvent specialEventToUse,
                       bool newStatus)
        : eventActivation(newStatus),
          specialEventType(specialEventToUse) {}
};
