#pragma once
// A hinged door on the map. Only the opening call the player's sight makes.
#include "engine/core/Component.h"

class DoorScript : public engine::Component {
public:
    virtual void Open() { ++openCalls; }
    int openCalls = 0;
};
