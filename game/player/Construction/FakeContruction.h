#pragma once
// The ghost of one construction on the placement tablet. It turns red, and the put-down button goes,
// while anything solid other than the ground and the survivor overlaps it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Item/ProductID.h"

class PlayerContruction;

class FakeContruction : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<PlayerContruction> playerContruction;
    ProductID productID = ProductID::None;

    // Something solid met the ghost in the last physics step.
    bool Blocked() const;
    // The green or red look and the put-down button, from the last step.
    void Refresh();

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider* other) override { Touch(other); }
    void OnTriggerStay(engine::Collider* other) override { Touch(other); }
    void OnTriggerExit(engine::Collider* other) override;
    void Update() override { Refresh(); }

private:
    void Touch(engine::Collider* other);
    bool Counts(const engine::Collider* other) const;
    double lastTouch_ = -1.0;
    bool touched_ = false;
};
