/*
 * Gives renderers an outline by appending two materials to them and by swapping meshes for copies
 * that carry smoothed normals. PrepareMeshes goes through a process-wide registry of weak
 * references, so components share one copy per mesh for as long as something holds it.
 * MakeMaterials clones the mask and fill for one caller, ApplyMode sets their depth tests, and
 * Attach adds or removes exactly those instances, so it must be handed the same pointers both
 * times.
 */
#include "tools/Render/OutlineSupport.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace outline {
namespace {

// Hashes the values, so that -0 and 0 fall together as they compare equal.
struct PositionHash {
    std::size_t operator()(const engine::Vector3& p) const {
        auto bits = [](float f) {
            // Looks idle, but -0 compares equal to 0 and its sign bit would otherwise give
            // 0x80000000 instead of 0.
            if (f == 0.0f) f = 0.0f;
            std::uint32_t u = 0;
            std::memcpy(&u, &f, sizeof u);
            return static_cast<std::size_t>(u);
        };
        return bits(p.x) * 73856093u ^ bits(p.y) * 19349663u ^ bits(p.z) * 83492791u;
    }
};
struct PositionEqual {
    bool operator()(const engine::Vector3& a, const engine::Vector3& b) const {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
};

// The raw pointer is the lookup key, and originalAlive tells whether that address still means the
// same mesh rather than a later one placed there. Both weak references leave ownership with
// whoever uses the meshes.
struct Entry {
    const engine::Mesh* original = nullptr;
    std::weak_ptr<const engine::Mesh> originalAlive;
    std::weak_ptr<const engine::Mesh> copy;
};

std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}

// Lets PrepareMeshes recognise its own work, so a second outline over the same children does not
// make a copy of a copy.
bool IsCopy(const engine::Mesh* mesh) {
    for (const Entry& e : Registry())
        if (auto c = e.copy.lock(); c && c.get() == mesh) return true;
    return false;
}

// Returns the living copy or makes one. The registry keeps only a weak reference, so the caller
// must hold the result or it dies at once.
std::shared_ptr<const engine::Mesh> CopyFor(const std::shared_ptr<const engine::Mesh>& original, const Bake& bake) {
    auto& entries = Registry();
    std::erase_if(entries, [](const Entry& e) { return e.copy.expired() || e.originalAlive.expired(); });
    // An existing copy is returned whatever `bake` holds; only the call that makes the copy
    // decides its normals.
    if (auto existing = SmoothCopyOf(original.get())) return existing;
    auto copy = std::make_shared<engine::Mesh>(*original);
    const std::vector<engine::Vector3>* baked = bake.Find(original.get());
    // Smoothing is computed only when the bake has no entry for this mesh. The result needs a
    // name, since the reference below binds to it.
    const std::vector<engine::Vector3> computed = baked ? std::vector<engine::Vector3>() : SmoothNormals(*original);
    const std::vector<engine::Vector3>& normals = baked ? *baked : computed;
    std::vector<engine::Vector4> channel;
    channel.reserve(normals.size());
    for (const auto& n : normals) channel.emplace_back(n, 0.0f);
    // Brings the channel to one entry per vertex: a bake of 90 normals for a mesh of 100 vertices
    // leaves the last 10 at the default, and a longer one is cut.
    channel.resize(static_cast<std::size_t>(original->vertexCount()));
    copy->SetUVs(kSmoothChannel, std::move(channel));
    entries.push_back({original.get(), original, copy});
    return copy;
}

}  // namespace

// Vertices are grouped by position and the result is written back by index, so the map's order
// does not matter. At a cube corner, three vertices with normals (1,0,0), (0,1,0) and (0,0,1) sum
// to (1,1,1), of length 1.732, and all three receive about (0.577, 0.577, 0.577). The hard edge is
// thereby closed for the outline.
std::vector<engine::Vector3> SmoothNormals(const engine::Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    const auto& normals = mesh.normals();
    std::vector<engine::Vector3> out(vertices.size());
    std::unordered_map<engine::Vector3, std::vector<std::size_t>, PositionHash, PositionEqual> groups;
    groups.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) groups[vertices[i]].push_back(i);
    for (const auto& [position, members] : groups) {
        if (members.size() == 1) {
            const std::size_t i = members[0];
            // A mesh may have fewer normals than vertices; a vertex without one gets zero here and
            // adds nothing to a group's sum below.
            out[i] = i < normals.size() ? normals[i] : engine::Vector3::zero();
            continue;
        }
        engine::Vector3 sum = engine::Vector3::zero();
        for (std::size_t i : members)
            if (i < normals.size()) sum = sum + normals[i];
        const float length = sum.magnitude();
        const engine::Vector3 smooth = length > 1e-5f ? sum / length : engine::Vector3::zero();
        for (std::size_t i : members) out[i] = smooth;
    }
    return out;
}

// Stops at the shorter of the two lists. The pointer is good only while the bake lives unchanged.
const std::vector<engine::Vector3>* Bake::Find(const engine::Mesh* mesh) const {
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
        if (keys[i].get() == mesh) return &values[i];
    return nullptr;
}

std::shared_ptr<const engine::Mesh> SmoothCopyOf(const engine::Mesh* original) {
    for (const Entry& e : Registry())
        if (e.original == original && !e.originalAlive.expired())
            if (auto c = e.copy.lock()) return c;
    return nullptr;
}

void PrepareMeshes(engine::Component& owner, const Bake& bake) {
    for (engine::MeshFilter* f : owner.GetComponentsInChildren<engine::MeshFilter>(true)) {
        auto mesh = f->sharedMesh();
        if (!mesh || IsCopy(mesh.get())) continue;
        f->SetSharedMesh(CopyFor(mesh, bake));
    }
    for (engine::SkinnedMeshRenderer* s : owner.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        auto mesh = s->sharedMesh();
        if (!mesh || IsCopy(mesh.get())) continue;
        s->SetSharedMesh(CopyFor(mesh, bake));
    }
}

bool MakeMaterials(std::shared_ptr<engine::Material>& mask, std::shared_ptr<engine::Material>& fill) {
    auto maskBase = engine::MaterialLibrary::Load(engine::MaterialLibrary::kOutlineMask);
    auto fillBase = engine::MaterialLibrary::Load(engine::MaterialLibrary::kOutlineFill);
    if (!maskBase || !fillBase) {
        // When both are missing, only the mask is named.
        engine::Debug::LogError(std::string("[Outline] missing material ") +
                                (maskBase ? engine::MaterialLibrary::kOutlineFill : engine::MaterialLibrary::kOutlineMask) +
                                ": no outline");
        // Both are cleared even if one was found, so a later Attach, which needs the pair, does
        // nothing.
        mask.reset();
        fill.reset();
        return false;
    }
    // Cloned so that one caller's colour, width and depth tests do not reach another's, and so
    // that Attach can tell this pair from others by pointer.
    mask = std::make_shared<engine::Material>(*maskBase);
    mask->SetName("OutlineMask (Instance)");
    fill = std::make_shared<engine::Material>(*fillBase);
    fill->SetName("OutlineFill (Instance)");
    return true;
}

void ApplyMode(engine::Material& mask, engine::Material& fill, Mode mode, const engine::Color& color, float width) {
    constexpr float kAlways = 8, kLessEqual = 4, kGreater = 5;
    fill.SetColor("_OutlineColor", color);
    // A value outside the enum passes the switch with these, the same as OutlineAll.
    float maskTest = kAlways, fillTest = kAlways;
    switch (mode) {
        case Mode::OutlineAll: maskTest = kAlways, fillTest = kAlways; break;
        case Mode::OutlineVisible: maskTest = kAlways, fillTest = kLessEqual; break;
        // Here the mask gets 8 and the fill 5, so the fill is drawn only where the depth test
        // finds it behind what is already there.
        case Mode::OutlineHidden: maskTest = kAlways, fillTest = kGreater; break;
        case Mode::OutlineAndSilhouette: maskTest = kLessEqual, fillTest = kAlways; break;
        case Mode::SilhouetteOnly: maskTest = kLessEqual, fillTest = kGreater; break;
    }
    mask.SetFloat("_ZTest", maskTest);
    fill.SetFloat("_ZTest", fillTest);
    // A width of 2 is stored as 2 in the other modes but as 0 in SilhouetteOnly, where the fill
    // must not reach past the shape.
    fill.SetFloat("_OutlineWidth", mode == Mode::SilhouetteOnly ? 0.0f : width);
}

void Attach(const std::vector<engine::Ref<engine::Renderer>>& renderers, const std::shared_ptr<engine::Material>& mask,
            const std::shared_ptr<engine::Material>& fill, bool on) {
    if (!mask || !fill) return;
    for (const auto& ref : renderers) {
        engine::Renderer* r = ref.get();
        if (!r) continue;
        std::vector<std::shared_ptr<engine::Material>> mats = r->sharedMaterials();
        // Removing the pair before adding it makes repeated calls harmless: attaching twice to a
        // renderer with one material still leaves that material, mask and fill. The match is by
        // pointer, so another component's outline on the same renderer stays.
        std::erase(mats, mask);
        std::erase(mats, fill);
        if (on) {
            mats.push_back(mask);
            mats.push_back(fill);
        }
        r->SetSharedMaterials(std::move(mats));
    }
}

}  // namespace outline
