#pragma once
// The player's link to the crafting bench: whether the player stands at it, and the throw of a
// trading item into it for extraction.
#include "engine/core/Component.h"
#include "game/core/Item/GlobalItemID.h"

class PlayerCraftHandle : public engine::Component {
public:
    static constexpr float kJumpHeight = 2;
    static constexpr float kJumpDuration = 0.4f;

    // Set by the bench's trigger; false until the player first walks into it.
    bool Crafting = false;

    // Throws one `id` from in front of the player onto the bench, which then extracts it.
    // The caller has already taken the unit from the inventory.
    virtual void DoExtractItem(GlobalItemID id);
};
