#pragma once
// Keeps a group of mesh colliders off until the player comes near: a trigger on this object (with a
// kinematic body of its own, so it meets static colliders) switches them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/MeshCollider.h"

class OptimizeMeshCollider : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshCollider>> meshColliders;
    bool currentCollidersStatus = false;
    bool allowAutoOverride = true;

    // Builder time: every mesh collider among the parent's active children (the parent included), off.
    void OnValidate();
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Switch(bool on);
};
