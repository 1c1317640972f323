#pragma once
// Designer tools that give a map section one look: remember the base texture and colour of the
// shared materials under an object, put one configured texture (and colours) on all, put them back.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

struct MaterialData {
    std::string texture;
    engine::Color color = engine::Color::white();
};

struct RendererMaterialPair {
    engine::Ref<engine::MeshRenderer> renderer;
    std::shared_ptr<MaterialData> data;
};

// A map from renderer to record that keeps insertion order (the lists are built in that order).
class RendererMaterialMap {
public:
    MaterialData* Find(const engine::MeshRenderer* r);
    bool Contains(const engine::MeshRenderer* r) { return Find(r) != nullptr; }
    void Set(engine::MeshRenderer* r, MaterialData d);
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<std::pair<engine::Ref<engine::MeshRenderer>, MaterialData>>& entries() const { return entries_; }

private:
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, MaterialData>> entries_;
};

namespace maptexture {
constexpr const char* kBaseMap = "_BaseMap";
constexpr const char* kBaseColor = "_BaseColor";
// Every mesh renderer of the object and its children, inactive ones included, that has a shared
// material whose base texture is set, recorded once with that texture and the material's colour.
void CacheOriginals(engine::Component& owner, RendererMaterialMap& originals);
void Apply(engine::MeshRenderer& r, const std::string& texture, const engine::Color& color);
}  // namespace maptexture

class MapTextureSwitcher : public engine::Component {
public:
    std::shared_ptr<engine::Material> configMaterial;
    std::string configTexture;
    RendererMaterialMap originalMaterials;
    RendererMaterialMap changeMaterials;  // authored colours per renderer
    bool isSwitched = false;

    void OnValidate() { CacheOriginalMaterials(); }
    void CacheOriginalMaterials();
    void ChangeTextureDefault();
    void RestoreOriginal();
};
