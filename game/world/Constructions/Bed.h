#pragma once
// Every bed standing on the map adds its bonus days to each day change, once a run.
#include "game/world/Constructions/CraftItemBase.h"

class Bed : public CraftItemBase {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Init() override;
    void ApplyEffect();
    void ReverseEffect();

private:
    void OnSelfUpdate(CraftItemSelfUpdate&) { ApplyEffect(); }
};
