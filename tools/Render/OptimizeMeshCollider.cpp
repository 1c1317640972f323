/*
 * Collects the mesh colliders under the object's parent and switches them off, then turns the
 * whole group on when a collider tagged as the player enters the trigger and off when one leaves.
 */
#include "tools/Render/OptimizeMeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void OptimizeMeshCollider::OnValidate() {
    engine::Transform* parent = transform()->parent();
    // With allowAutoOverride off, a list filled by hand survives validation.
    if (!parent || !allowAutoOverride) return;
    // Cleared first, so that repeated validation does not list a collider twice.
    meshColliders.clear();
    for (engine::MeshCollider* c : parent->gameObject()->GetComponentsInChildren<engine::MeshCollider>(false)) {
        c->SetEnabled(false);
        meshColliders.emplace_back(c);
    }
    currentCollidersStatus = false;
}

void OptimizeMeshCollider::Switch(bool on) {
    for (const auto& ref : meshColliders)
        if (engine::MeshCollider* c = ref.get()) c->SetEnabled(on);
    currentCollidersStatus = on;
}

void OptimizeMeshCollider::OnTriggerEnter(engine::Collider* other) {
    if (other && other->CompareTag("Player")) Switch(true);
}

void OptimizeMeshCollider::OnTriggerExit(engine::Collider* other) {
    if (other && other->CompareTag("Player")) Switch(false);
}
