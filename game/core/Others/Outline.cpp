/*
 * Adds a fill material to the renderers below an object while the component is enabled, and takes
 * it off again when disabled. Awake prepares the material and the renderer list once, and Apply
 * switches both ways.
 */
#include "game/core/Others/Outline.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialLibrary.h"

void Outline::Awake() {
    auto shipped = engine::MaterialLibrary::Load(engine::MaterialLibrary::kOutlineFill);
    if (!shipped) {
        engine::Debug::LogError("[Outline] missing material Materials/OutlineFill: no outline");
        return;
    }
    // A copy, so this object's width and colour do not change the shipped material.
    fill_ = std::make_shared<engine::Material>(*shipped);
    fill_->SetName("OutlineFill");
    fill_->SetFloat("_OutlineWidth", OutlineWidth);
    fill_->SetColor("_OutlineColor", OutlineColor);
    // Room for the fill beside each renderer's own materials: showing the outline takes no new block.
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) {
        r->ReserveSharedMaterials(r->sharedMaterials().size() + 1);
        renderers_.emplace_back(r);
    }
}

void Outline::OnEnable() { Apply(true); }
void Outline::OnDisable() { Apply(false); }

void Outline::Apply(bool on) {
    // Does nothing without a loaded material or when the state already matches, so the fill is not
    // added twice.
    if (!fill_ || on == applied_) return;
    fill_->SetFloat("_OutlineWidth", OutlineWidth);
    fill_->SetColor("_OutlineColor", OutlineColor);
    for (const auto& ref : renderers_) {
        engine::Renderer* r = ref.get();
        // A renderer from the Awake list may be gone by now.
        if (!r) continue;
        r->SetSharedMaterialLast(fill_, on);
    }
    applied_ = on;
}
