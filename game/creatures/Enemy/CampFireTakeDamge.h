#pragma once
// The campfire's hit receiver: a blow of a cultist or a bolt takes fuel from the fire.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CampfireScript;

class CampFireTakeDamge : public engine::Component {
public:
    engine::Ref<CampfireScript> campFire;

    void TakeDamage(int n);
};
