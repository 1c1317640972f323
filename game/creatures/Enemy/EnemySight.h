#pragma once
// The sight trigger of a creature: it sees the player only while its zone holds the player.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Enemy;

class EnemySight : public engine::Component {
public:
    engine::Ref<Enemy> enemy;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
