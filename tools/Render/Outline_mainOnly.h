#pragma once
// A coloured outline around the object's own mesh, drawn by two extra materials (a stencil mask and
// an inflated fill) while the component is enabled.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "tools/Render/OutlineSupport.h"

class Outline_mainOnly : public engine::Component {
public:
    using Mode = outline::Mode;
    struct ListVector3 {
        std::vector<engine::Vector3> data;
    };

    Mode outlineMode = Mode::OutlineAll;
    engine::Color outlineColor = engine::Color(1, 1, 1, 1);
    float outlineWidth = 2;
    bool precomputeOutline = false;
    std::vector<std::shared_ptr<const engine::Mesh>> bakeKeys;
    std::vector<ListVector3> bakeValues;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::shared_ptr<engine::Material> outlineMaskMaterial, outlineFillMaterial;
    bool needsUpdate = false;

    Mode OutlineMode() const { return outlineMode; }
    void OutlineMode(Mode m) { outlineMode = m, needsUpdate = true; }
    engine::Color OutlineColor() const { return outlineColor; }
    void OutlineColor(const engine::Color& c) { outlineColor = c, needsUpdate = true; }
    float OutlineWidth() const { return outlineWidth; }
    void OutlineWidth(float w) { outlineWidth = w, needsUpdate = true; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Builder time: keeps or drops the bake as `precomputeOutline` says, baking when asked and empty.
    void OnValidate();
};
