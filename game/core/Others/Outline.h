#pragma once
// The highlight drawn around a selectable object: while enabled, every renderer below the object
// carries one extra "OutlineFill" material that the renderer draws as an outline.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class Outline : public engine::Component {
public:
    float OutlineWidth = 10.0f;
    engine::Color OutlineColor = engine::Color(1.0f, 0.92f, 0.3f);
    bool precomputeOutline = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether the fill material is on the renderers now.
    bool applied() const { return applied_; }
    const std::shared_ptr<engine::Material>& fillMaterial() const { return fill_; }

private:
    void Apply(bool on);

    std::shared_ptr<engine::Material> fill_;
    std::vector<engine::Ref<engine::Renderer>> renderers_;
    bool applied_ = false;
};
