/*
 * Records the base texture and colour of the shared materials under an object, overwrites them
 * with a configured look, and writes the records back. Both switchers use the same two helpers,
 * one to record and one to write; the remote one also mirrors its map into lists, and its apply
 * and restore steps read only those lists. Since the writes land in shared materials, recording
 * has to come before applying: done afterwards, it would take the configured look for the
 * original.
 */
#include "tools/Render/MapTextureSwitcher.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "tools/Render/MapTextureSwitcherRemote.h"

// A linear scan. Null is refused first, since an entry whose reference yields null would otherwise
// match it. The result points into the vector, so a later Set that appends may invalidate it.
MaterialData* RendererMaterialMap::Find(const engine::MeshRenderer* r) {
    if (!r) return nullptr;
    for (auto& [ref, data] : entries_)
        if (ref.get() == r) return &data;
    return nullptr;
}

// Replacing a record keeps its place in the order; only a new renderer goes to the end.
void RendererMaterialMap::Set(engine::MeshRenderer* r, MaterialData d) {
    if (MaterialData* existing = Find(r))
        *existing = std::move(d);
    else
        entries_.emplace_back(r, std::move(d));
}

namespace maptexture {

void CacheOriginals(engine::Component& owner, RendererMaterialMap& originals) {
    originals.Clear();
    for (engine::MeshRenderer* r : owner.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        auto m = r->sharedMaterial();
        if (!m || m->GetTexture(kBaseMap).empty() || originals.Contains(r)) continue;
        // Two renderers sharing one material get equal records, because nothing is written during
        // the walk.
        originals.Set(r, {m->GetTexture(kBaseMap), m->GetColor(kBaseColor)});
    }
}

// Edits the shared material itself, so the change shows on every renderer that uses it, not just
// on this one.
void Apply(engine::MeshRenderer& r, const std::string& texture, const engine::Color& color) {
    if (auto m = r.sharedMaterial()) {
        m->SetTexture(kBaseMap, texture);
        m->SetColor(kBaseColor, color);
    }
}

}  // namespace maptexture

void MapTextureSwitcher::CacheOriginalMaterials() {
    maptexture::CacheOriginals(*this, originalMaterials);
    engine::Debug::Log("Original textures and colors cached automatically on Validate.");
}

void MapTextureSwitcher::ChangeTextureDefault() {
    if (configTexture.empty() || !configMaterial) {
        engine::Debug::LogWarning("Please assign Config Texture and Config Material!");
        return;
    }
    for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!r->sharedMaterial()) continue;
        const MaterialData* authored = changeMaterials.Find(r);
        // The texture is the same for all, but a renderer with an entry in changeMaterials takes
        // its colour from there and the rest take the config material's. Where renderers share a
        // material, the last one visited decides its colour.
        maptexture::Apply(*r, configTexture, authored ? authored->color : configMaterial->GetColor(maptexture::kBaseColor));
    }
    isSwitched = true;
    engine::Debug::Log("Applied config texture and color to all materials in changeMaterials.");
}

void MapTextureSwitcher::RestoreOriginal() {
    if (!isSwitched) {
        engine::Debug::LogWarning("Materials have not been switched yet.");
        return;
    }
    for (const auto& [ref, data] : originalMaterials.entries())
        if (engine::MeshRenderer* r = ref.get()) maptexture::Apply(*r, data.texture, data.color);
    // The records are kept, so switching and restoring can be repeated.
    isSwitched = false;
    engine::Debug::Log("Restored original textures and colors.");
}

void MapTextureSwitcherRemote::CacheOriginalMaterials() {
    maptexture::CacheOriginals(*this, originalMaterials);
    SyncDictionaryToList();
    engine::Debug::Log("Original textures and colors cached automatically on Validate.");
}

void MapTextureSwitcherRemote::SyncDictionaryToList() {
    originalMaterialsList.clear();
    // Each pair gets its own copy of the record, so editing the list leaves the map as it was
    // until SyncListToDictionary runs.
    for (const auto& [ref, data] : originalMaterials.entries())
        originalMaterialsList.push_back({ref, std::make_shared<MaterialData>(data)});
}

void MapTextureSwitcherRemote::CopyOriginalToChangeMaterials() {
    changeMaterialsList.clear();
    // Copied once more, so that a colour edited in the change list does not alter the original it
    // came from.
    for (const auto& pair : originalMaterialsList)
        if (pair.renderer && pair.data) changeMaterialsList.push_back({pair.renderer, std::make_shared<MaterialData>(*pair.data)});
    engine::Debug::Log("Copied Original Materials to ChangeMaterials list.");
}

// The lists win here: both maps are emptied and refilled from them. If a renderer is listed twice,
// the later record replaces the earlier one.
void MapTextureSwitcherRemote::SyncListToDictionary() {
    originalMaterials.Clear();
    changeMaterials.Clear();
    for (const auto& pair : originalMaterialsList)
        if (pair.renderer && pair.data) originalMaterials.Set(pair.renderer.get(), *pair.data);
    for (const auto& pair : changeMaterialsList)
        if (pair.renderer && pair.data) changeMaterials.Set(pair.renderer.get(), *pair.data);
}

void MapTextureSwitcherRemote::ChangeTextureDefault() {
    if (configTexture.empty() || !configMaterial) {
        engine::Debug::LogWarning("Please assign Config Texture and Config Material!");
        return;
    }
    // The lists are matched by position: the renderer comes from the original list and the colour
    // from the same index of the change list. With 5 originals and 3 changes, only the first 3
    // renderers are touched.
    const std::size_t n = std::min(originalMaterialsList.size(), changeMaterialsList.size());
    for (std::size_t i = 0; i < n; ++i) {
        engine::MeshRenderer* r = originalMaterialsList[i].renderer.get();
        const auto& change = changeMaterialsList[i].data;
        if (r && change) maptexture::Apply(*r, configTexture, change->color);
    }
    engine::Debug::Log("Applied config texture and color to all materials in changeMaterials.");
}

// Keeps no switched flag, so it can run at any time and simply rewrites the recorded values.
void MapTextureSwitcherRemote::RestoreOriginal() {
    for (const auto& pair : originalMaterialsList)
        if (engine::MeshRenderer* r = pair.renderer.get(); r && pair.data) maptexture::Apply(*r, pair.data->texture, pair.data->color);
    engine::Debug::Log("Restored original textures and colors.");
}
