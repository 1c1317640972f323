#pragma once
// Placement of crafted constructions: the ghost of the construction in hand on a tablet ahead of the
// survivor, and the put-down that drops the real one onto the ground below it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Item/ProductID.h"

class FakeContruction;

class PlayerContruction : public engine::Component {
public:
    engine::Ref<engine::GameObject> Tablet;
    std::shared_ptr<engine::Material> green;
    std::shared_ptr<engine::Material> red;
    std::vector<engine::Ref<FakeContruction>> contructions;
    bool isHoldingContruction = false;
    engine::Ref<FakeContruction> CurrFake;
    int groundLayer = 1 << 3;
    engine::Ref<engine::ParticleSystem> CraftEffect;

    virtual void SetInfor();
    // Shows the ghost of that construction, hides the others.
    virtual void ActiveContruction(ProductID id);
    virtual void DeactiveContruction();
    // Puts the construction of the shown ghost down; refused while the ghost is hidden or blocked,
    // or when none of that kind is carried.
    virtual void PutContructionOnGround();

private:
    static engine::ParticleSystem* MakeCraftEffect();
};
