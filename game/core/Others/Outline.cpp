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
    fill_ = std::make_shared<engine::Material>(*shipped);
    fill_->SetName("OutlineFill");
    fill_->SetFloat("_OutlineWidth", OutlineWidth);
    fill_->SetColor("_OutlineColor", OutlineColor);
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) renderers_.emplace_back(r);
}

void Outline::OnEnable() { Apply(true); }
void Outline::OnDisable() { Apply(false); }

void Outline::Apply(bool on) {
    if (!fill_ || on == applied_) return;
    fill_->SetFloat("_OutlineWidth", OutlineWidth);
    fill_->SetColor("_OutlineColor", OutlineColor);
    for (const auto& ref : renderers_) {
        engine::Renderer* r = ref.get();
        if (!r) continue;
        std::vector<std::shared_ptr<engine::Material>> mats = r->sharedMaterials();
        std::erase(mats, fill_);
        if (on) mats.push_back(fill_);
        r->SetSharedMaterials(std::move(mats));
    }
    applied_ = on;
}
