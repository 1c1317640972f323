#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

// Base of everything the desktop renderer draws. Enabled renderers are listed in RenderRegistry.
class Renderer : public Component {
public:
    ~Renderer() override;
    bool CanAffectUi() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // World-space box around what is drawn.
    Bounds bounds() const;
    // The same in the object's own space.
    virtual Bounds localBounds() const { return {}; }

    // The first material as assigned, shared with whoever else uses it (may be null).
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of the first material, made on first use; null without material.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms);
    // Takes every use of m out of the list and, with `last`, adds it once at the end: what
    // SetSharedMaterials does with such a list, in place, so a list with room takes no new block.
    void SetSharedMaterialLast(const std::shared_ptr<Material>& m, bool last);
    void ReserveSharedMaterials(std::size_t n) { materials_.reserve(n); }
    // Own copies of every material.
    std::vector<std::shared_ptr<Material>> materials();

    // Set by the desktop renderer after culling; false headless.
    bool isVisible() const { return isVisible_; }
    void SetIsVisible(bool v) { isVisible_ = v; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }
    bool castShadows() const { return castShadows_; }
    void SetCastShadows(bool on) { castShadows_ = on; }

private:
    friend class RenderRegistry;
    int registryIndex_ = -1;  // the place in RenderRegistry::renderers() while listed
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    int sortingOrder_ = 0;
    bool isVisible_ = false;
    bool castShadows_ = true;
};

}  // namespace engine
