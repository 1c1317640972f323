/*
 * Keeps enabled renderers in the registry, turns local bounds into world bounds and manages shared
 * and own materials. OnEnable and OnDisable enter and leave the registry, where registryIndex_
 * must match the renderer's place in the list. instanced_ runs parallel to materials_ and marks
 * the entries this renderer has already copied for itself.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void RenderRegistry::AddRenderer(Renderer* r) {
    auto& l = List<Renderer>();
    if (r->registryIndex_ >= 0) return;
    r->registryIndex_ = static_cast<int>(l.size());
    l.push_back(r);
}

void RenderRegistry::RemoveRenderer(Renderer* r) {
    auto& l = List<Renderer>();
    const int i = r->registryIndex_;
    // Makes a second removal harmless: the destructor calls this even after OnDisable.
    if (i < 0 || i >= static_cast<int>(l.size()) || l[static_cast<std::size_t>(i)] != r) return;
    // The last renderer fills the gap, so nothing else shifts. When r is itself the last, it
    // briefly gets its index back, which is why the reset to -1 comes at the end.
    Renderer* last = l.back();
    l[static_cast<std::size_t>(i)] = last;
    last->registryIndex_ = i;
    l.pop_back();
    r->registryIndex_ = -1;
}

Renderer::~Renderer() { RenderRegistry::RemoveRenderer(this); }
void Renderer::OnEnable() {
    RenderWorld::Current();
    RenderRegistry::AddRenderer(this);
}
void Renderer::OnDisable() {
    RenderRegistry::RemoveRenderer(this);
    isVisible_ = false;
}

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Transform* t = transform();
    if (!t) return local;
    const Matrix4x4 m = t->localToWorldMatrix();
    const Vector3 lo = local.min(), hi = local.max();
    // Starts as a point at the first corner, so the box does not take in the origin by accident.
    Bounds out(m.MultiplyPoint3x4(lo), Vector3::zero());
    // Rotation can make any corner the outermost, so all eight count. The bits of i choose them: 5
    // is hi.x, lo.y, hi.z.
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint3x4({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return out;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        instanced_.push_back(false);
    } else {
        materials_[0] = std::move(m);
        instanced_[0] = false;
    }
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    // Copies only once; later calls return the same copy until a material is assigned again.
    if (!instanced_[0]) {
        auto copy = std::make_shared<Material>(*materials_[0]);
        copy->SetName(materials_[0]->name() + " (Instance)");
        materials_[0] = std::move(copy);
        instanced_[0] = true;
    }
    return materials_[0];
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    instanced_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterialLast(const std::shared_ptr<Material>& m, bool last) {
    const std::shared_ptr<Material> keep = m;  // m may be one of the list's own
    std::erase(materials_, keep);
    if (last) materials_.push_back(keep);
    // Entries may have shifted, so the flags start over and the next material() or materials()
    // call makes new copies.
    instanced_.assign(materials_.size(), false);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    // Null entries stay null, so positions still match the shared list.
    for (std::size_t i = 0; i < materials_.size(); ++i)
        if (materials_[i] && !instanced_[i]) {
            auto copy = std::make_shared<Material>(*materials_[i]);
            copy->SetName(materials_[i]->name() + " (Instance)");
            materials_[i] = std::move(copy);
            instanced_[i] = true;
        }
    return materials_;
}

}  // namespace engine
