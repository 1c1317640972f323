/*
 * Gathers a prop's renderers and computes the world box that the culling manager tests against the
 * camera; references that have gone empty are skipped.
 */
#include "tools/Optimize/CullingObject.h"

#include "engine/core/GameObject.h"

void CullingObject::Collect() {
    root = transform();
    renderers.clear();
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true))
        if (r->gameObject()->layer() != kUnculledLayer) renderers.emplace_back(r);
    CollectRenderers();
}

bool CullingObject::HasRenderer() const {
    for (const auto& r : renderers)
        if (r) return true;
    return false;
}

void CullingObject::CollectRenderers() {
    bool any = false;
    for (const auto& ref : renderers) {
        engine::Renderer* r = ref.get();
        if (!r) continue;
        // The first live renderer replaces the old box instead of extending it, otherwise a
        // recomputed box could never shrink.
        if (!any) {
            bounds = r->bounds();
            any = true;
        } else {
            bounds.Encapsulate(r->bounds());
        }
    }
    if (!any) {
        engine::Transform* t = root ? root.get() : transform();
        bounds = engine::Bounds(t ? t->position() : engine::Vector3::zero(), engine::Vector3::zero());
    }
}
