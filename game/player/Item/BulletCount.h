#pragma once
// The head-up display's ammunition counter. Only what the inventory calls is here; the calls
// are recorded.
#include "engine/core/Component.h"

class BulletCount : public engine::Component {
public:
    void LoadCount() { ++loadCountCalls; }
    void UpdateAmmo() { ++updateAmmoCalls; }
    bool CanShoot() const { return true; }
    int loadCountCalls = 0;
    int updateAmmoCalls = 0;
};
