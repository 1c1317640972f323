#pragma once
// Standing at the crate highlights it and offers the ammunition shop.
#include "engine/core/Object.h"
#include "game/core/Others/Outline.h"
#include "game/world/Constructions/CraftItemBase.h"

class AmmoCrate : public CraftItemBase {
public:
    engine::Ref<Outline> modelOutline;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Offer(bool on);
};
