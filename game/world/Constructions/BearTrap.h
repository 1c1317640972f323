#pragma once
// Stuns the first creature that steps in, and is used up by it.
#include "game/world/Constructions/CraftItemBase.h"

class BearTrap : public CraftItemBase {
public:
    void OnEnable() override {
        CraftItemBase::OnEnable();
        sprung_ = false;
    }
    void OnTriggerEnter(engine::Collider* other) override;
    // Removes the trap from the registry and the map.
    void testTrap();

private:
    bool sprung_ = false;
};
