#pragma once
// The placed constructions of the saved run. Start-up and quit parts only.
#include "engine/core/Component.h"

class ProductManager : public engine::Component {
public:
    // Rebuilds the placed constructions from "PdM" and "mQty".
    virtual void LoadData() { ++loadCalls; }
    // Writes "PdM" and "mQty".
    virtual void SaveData() { ++saveCalls; }
    int loadCalls = 0;
    int saveCalls = 0;
};
