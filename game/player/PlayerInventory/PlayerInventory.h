#pragma once
// The player's inventory and quick bar. Start-up part only: loading the saved state.
#include "engine/core/Component.h"
#include "game/core/Item/GlobalItemID.h"

class PlayerInventory : public engine::Component {
public:
    // Reads the saved inventory ("P_I") and quick bar ("Q_b").
    virtual void LoadInventory() { loaded = true; }
    bool loaded = false;

    // Used by the character controller; the inventory's own work completes it.
    virtual int GetCount(GlobalItemID) const { return 0; }
    // Writes the inventory ("P_I"); recorded until the inventory exists.
    virtual void SaveInventory() { ++saveCalls; }
    int saveCalls = 0;
};
