#pragma once
// The player's inventory and quick bar. Start-up part only: loading the saved state.
#include "engine/core/Component.h"

class PlayerInventory : public engine::Component {
public:
    // Reads the saved inventory ("P_I") and quick bar ("Q_b").
    virtual void LoadInventory() { loaded = true; }
    bool loaded = false;

    // Writes the inventory ("P_I"); recorded until the inventory exists.
    virtual void SaveInventory() { ++saveCalls; }
    int saveCalls = 0;
};
