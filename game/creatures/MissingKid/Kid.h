#pragma once
// A lost child. Only what the player's sight reads; the child's own behaviour is built on it.
#include "engine/core/Object.h"
#include "game/core/Others/Outline.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

class Kid : public Ostrel::Core::TickableBehaviour {
public:
    bool _isRescued = false;
    engine::Ref<Outline> outLine;
};
