#pragma once
// The player's link to the crafting bench. Only what the extract action calls is here; the
// calls are recorded.
#include "engine/core/Component.h"
#include "game/core/Item/GlobalItemID.h"

class PlayerCraftHandle : public engine::Component {
public:
    bool Crafting = false;
    void DoExtractItem(GlobalItemID id) {
        lastExtracted = id;
        ++extractCalls;
    }
    GlobalItemID lastExtracted = GlobalItemID::None;
    int extractCalls = 0;
};
