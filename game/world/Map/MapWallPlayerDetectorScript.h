#pragma once
// A trigger in front of walls: tells a player who walks in which campfire level opens them.
#include "engine/core/Component.h"

class MapWallPlayerDetectorScript : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};
