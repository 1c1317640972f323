#pragma once
// What both outline components share: smooth normals carried in texture channel 3 of a mesh copy,
// the mask and fill materials, the depth tests of each mode, and putting the two on renderers.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace outline {

enum class Mode { OutlineAll = 0, OutlineVisible = 1, OutlineHidden = 2, OutlineAndSilhouette = 3, SilhouetteOnly = 4 };

constexpr int kSmoothChannel = 3;

// Per vertex: vertices at exactly equal positions share the normalised sum of their normals (zero
// when that sum is 1e-5 long or less); a lone vertex keeps its own.
std::vector<engine::Vector3> SmoothNormals(const engine::Mesh& mesh);

struct Bake {
    std::vector<std::shared_ptr<const engine::Mesh>> keys;
    std::vector<std::vector<engine::Vector3>> values;
    const std::vector<engine::Vector3>* Find(const engine::Mesh* mesh) const;
};

// Shared meshes are never edited: a mesh's first outline makes one copy carrying the smooth normals,
// and every outlined filter or skinned renderer of that mesh (on `owner` or below) is given it.
void PrepareMeshes(engine::Component& owner, const Bake& bake);
// The copy made for `original`, while one is alive.
std::shared_ptr<const engine::Mesh> SmoothCopyOf(const engine::Mesh* original);

// This instance's copies of the shipped mask and fill, named "... (Instance)"; false (logged) when
// one of them is missing.
bool MakeMaterials(std::shared_ptr<engine::Material>& mask, std::shared_ptr<engine::Material>& fill);
void ApplyMode(engine::Material& mask, engine::Material& fill, Mode mode, const engine::Color& color, float width);
// Appends mask then fill behind each renderer's own materials, or takes both away.
void Attach(const std::vector<engine::Ref<engine::Renderer>>& renderers, const std::shared_ptr<engine::Material>& mask,
            const std::shared_ptr<engine::Material>& fill, bool on);

}  // namespace outline
