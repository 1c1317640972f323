#pragma once
// Declared for the bus; never made.
#include "packages/core/EventManager/GameEvent.h"

struct MagicKeyEvent : Ostrel::Core::GameEvent {
    int MagicKey = 0;

    explicit MagicKeyEvent(int _magicKey) : MagicKey(_magicKey) {}
};
