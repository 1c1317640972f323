#pragma once
// Declared for the bus; never made.
#include "packages/core/EventManager/GameEvent.h"

struct GunTurretEvent : Ostrel::Core::GameEvent {
    int GunTurret = 0;

    explicit GunTurretEvent(int _gunTurret) : GunTurret(_gunTurret) {}
};
