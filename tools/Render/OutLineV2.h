#pragma once
// The items' outline, drawn like the object's own outline: the component's own renderer only, mask
// then fill, depth tests by mode.
#include "game/core/Others/Outline.h"
#include "tools/Render/OutlineSupport.h"

class OutLineV2 : public Outline {
public:
    outline::Mode outlineMode = outline::Mode::OutlineAll;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::shared_ptr<engine::Material>& maskMaterial() const { return mask_; }
    const std::shared_ptr<engine::Material>& fillMaterialV2() const { return fillV2_; }

private:
    std::vector<engine::Ref<engine::Renderer>> own_;
    std::shared_ptr<engine::Material> mask_, fillV2_;
};
