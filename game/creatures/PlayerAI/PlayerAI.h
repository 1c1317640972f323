#pragma once
// A player bot. Only what the shared hand hit box reads; the bot's own behaviour is built on it.
#include "game/core/Item/WeaponID.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

class PlayerAI : public Ostrel::Core::TickableBehaviour {
public:
    WeaponID _currentAxe = WeaponID::Axe_1;
};
