#pragma once
// While a sun dial stands on the map the head-up clock is drawn.
#include "game/world/Constructions/CraftItemBase.h"

class SunDial : public CraftItemBase {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Init() override;
    void ApplyEffect();
    void ReverseEffect();

private:
    void OnSelfUpdate(CraftItemSelfUpdate&) { ApplyEffect(); }
};
