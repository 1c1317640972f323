#pragma once
// An object's attack, hurt and death sounds. Only the hurt sound the campfire plays is here so far.
#include "engine/core/Component.h"

class EntityAudio : public engine::Component {
public:
    virtual void PlayTakeDamageAudio() { ++takeDamagePlays; }
    int takeDamagePlays = 0;
};
