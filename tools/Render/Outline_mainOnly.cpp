/*
 * Runs two outline components through the same steps. Awake finds the object's own renderer, makes
 * the materials, readies the meshes and sets the mode, and has to come before OnEnable, which
 * attaches what it made. Disabling takes the pair off again. Only Outline_mainOnly can have its
 * normals computed ahead, in OnValidate, and passes them on in Awake.
 */
#include "tools/Render/Outline_mainOnly.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "tools/Render/OutLineV2.h"

namespace {
outline::Bake BakeOf(const std::vector<std::shared_ptr<const engine::Mesh>>& keys,
                     const std::vector<Outline_mainOnly::ListVector3>& values) {
    outline::Bake bake;
    bake.keys = keys;
    for (const auto& v : values) bake.values.push_back(v.data);
    return bake;
}
}  // namespace

void Outline_mainOnly::Awake() {
    renderers.clear();
    if (auto* own = GetComponent<engine::Renderer>()) renderers.emplace_back(own);
    // On failure both materials are null, so the later attach and detach calls do nothing.
    if (!outline::MakeMaterials(outlineMaskMaterial, outlineFillMaterial)) return;
    outline::PrepareMeshes(*this, BakeOf(bakeKeys, bakeValues));
    outline::ApplyMode(*outlineMaskMaterial, *outlineFillMaterial, outlineMode, outlineColor, outlineWidth);
    needsUpdate = true;
}

void Outline_mainOnly::OnEnable() { outline::Attach(renderers, outlineMaskMaterial, outlineFillMaterial, true); }
void Outline_mainOnly::OnDisable() { outline::Attach(renderers, outlineMaskMaterial, outlineFillMaterial, false); }

void Outline_mainOnly::OnDestroy() {
    // Detach before releasing: once the pointers are reset, Attach returns early and the renderer
    // would keep both materials.
    outline::Attach(renderers, outlineMaskMaterial, outlineFillMaterial, false);
    outlineMaskMaterial.reset();
    outlineFillMaterial.reset();
}

void Outline_mainOnly::OnValidate() {
    needsUpdate = true;
    // The lists are read by index, so a bake with 3 keys and 2 values is dropped whole, then
    // rebuilt below if still wanted. One that is not empty and matches in length is kept as it is,
    // even if a mesh was added since.
    if ((!precomputeOutline && !bakeKeys.empty()) || bakeKeys.size() != bakeValues.size()) {
        bakeKeys.clear();
        bakeValues.clear();
    }
    if (precomputeOutline && bakeKeys.empty()) {
        // Only mesh filters are baked; a skinned mesh has its normals computed when its copy is
        // made.
        for (engine::MeshFilter* f : GetComponentsInChildren<engine::MeshFilter>(true)) {
            auto mesh = f->sharedMesh();
            if (!mesh) continue;
            bool seen = false;
            for (const auto& k : bakeKeys) seen = seen || k == mesh;
            // A mesh used by several filters is baked once.
            if (seen) continue;
            bakeKeys.push_back(mesh);
            bakeValues.push_back({outline::SmoothNormals(*mesh)});
        }
    }
}

void OutLineV2::Awake() {
    own_.clear();
    if (auto* own = GetComponent<engine::Renderer>()) own_.emplace_back(own);
    if (!outline::MakeMaterials(mask_, fillV2_)) return;
    // With an empty bake, the normals are computed whenever a mesh has no copy yet.
    outline::PrepareMeshes(*this, {});
    outline::ApplyMode(*mask_, *fillV2_, outlineMode, OutlineColor, OutlineWidth);
}

void OutLineV2::OnEnable() { outline::Attach(own_, mask_, fillV2_, true); }
void OutLineV2::OnDisable() { outline::Attach(own_, mask_, fillV2_, false); }

void OutLineV2::OnDestroy() {
    outline::Attach(own_, mask_, fillV2_, false);
    mask_.reset();
    fillV2_.reset();
}
