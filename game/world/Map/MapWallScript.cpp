/*
 * Fades the walls of a campfire level out or in through their material's alpha. The wall's object
 * is switched off only when a fade-out completes, and on when a fade-in starts, so the fade itself
 * can be seen.
 */
#include "game/world/Map/MapWallScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace {
// The alpha of the renderer's own material's main colour.
engine::Tween FadeWall(engine::MeshRenderer* renderer, float alpha) {
    // The tween may outlive the material: once it is gone, the getter reports 0 and the setter
    // does nothing.
    std::weak_ptr<engine::Material> material = renderer->material();
    return engine::Tween::To<float>(
               [material] {
                   auto m = material.lock();
                   return m ? m->GetColor("_Color").a : 0.0f;
               },
               [material](float a) {
                   if (auto m = material.lock()) {
                       engine::Color c = m->GetColor("_Color");
                       c.a = a;
                       m->SetColor("_Color", c);
                       // Drawn with blending once it is see-through.
                       m->SetRenderQueue(a < 0.999f ? 3000 : 2000);
                   }
               },
               alpha, 0.5f)
        .SetTarget(renderer);
}
}  // namespace

void MapWallScript::DisableWalls(int campfireLevel, bool disableMultipleWalls) {
    if (disableMultipleWalls) {
        // Passing false keeps the recursion one deep. Level 3 handles 1, 2 and 3; a level without
        // an entry is skipped.
        for (int k = 1; k <= campfireLevel; ++k) DisableWalls(k, false);
        return;
    }
    auto it = wallsToDisappear.find(campfireLevel);
    if (it == wallsToDisappear.end()) return;
    for (const auto& ref : it->second) {
        engine::MeshRenderer* renderer = ref.get();
        if (!renderer) continue;
        // The callback holds the object's reference and tests it when the fade ends, since the
        // wall may be gone by then.
        engine::Ref<engine::GameObject> wall = renderer->gameObject();
        FadeWall(renderer, 0.0f).OnComplete([wall] {
            if (wall) wall->SetActive(false);
        });
    }
}

void MapWallScript::EnableWalls(int campfireLevel) {
    auto it = wallsToDisappear.find(campfireLevel);
    if (it == wallsToDisappear.end()) return;
    for (const auto& ref : it->second) {
        engine::MeshRenderer* renderer = ref.get();
        if (!renderer) continue;
        engine::Ref<engine::GameObject> wall = renderer->gameObject();
        // The fade runs from the alpha the material has at that time, not from a fixed 0.
        FadeWall(renderer, 1.0f).OnStart([wall] {
            if (wall) wall->SetActive(true);
        });
    }
}
