/*
 * Prepares a component's object tree by setting shadows, colliders, layers and tags. The collider,
 * layer and tag methods go through ActiveTree, so an inactive object and all below it keep what
 * they had. ShadowTool and the two managers ask for child renderers with inactive ones included,
 * while OptimizeMesh and OptimizeSkinMesh handle a single renderer.
 */
#include "tools/SceneTools/SceneTreeTools.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"

namespace scenetools {
namespace {
// Depth first, each parent before its children. With `activeOnly` an inactive object ends its
// whole branch, so an inactive owner gives an empty list.
void Walk(engine::GameObject* go, bool activeOnly, std::vector<engine::GameObject*>& out) {
    if (activeOnly && !go->activeInHierarchy()) return;
    out.push_back(go);
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i)->gameObject(), activeOnly, out);
}
}  // namespace

std::vector<engine::GameObject*> ActiveTree(engine::Component& owner) {
    std::vector<engine::GameObject*> out;
    Walk(owner.gameObject(), true, out);
    return out;
}
}  // namespace scenetools

int ShadowTool::DisableChildShadows() {
    int count = 0;
    for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true)) {
        r->SetCastShadows(false);
        ++count;
    }
    engine::Debug::LogFormat("Disabled shadows for {0} MeshRenderers in {1} and its children.", count, gameObject()->name());
    return count;
}

int AddMeshCollider::AddMesh() {
    int added = 0;
    for (engine::GameObject* go : scenetools::ActiveTree(*this)) {
        // The renderer only marks the object as visible geometry; the mesh itself comes from the
        // filter below.
        if (!go->GetComponent<engine::MeshRenderer>() || go->GetComponent<engine::Collider>()) continue;
        auto* filter = go->GetComponent<engine::MeshFilter>();
        // Tested before AddComponent, so an object without a mesh doesn't end up with an empty
        // collider.
        if (!filter || !filter->sharedMesh()) continue;
        go->AddComponent<engine::MeshCollider>()->SetMesh(filter->sharedMesh()->vertices(), filter->sharedMesh()->triangles());
        ++added;
    }
    return added;
}

// Takes a mesh collider whether or not AddMesh put it there. The walk has finished before the
// first removal, and it lists objects, not components, so destroying colliders doesn't disturb the
// loop.
int AddMeshCollider::DestroyMeshCollider() {
    int removed = 0;
    for (engine::GameObject* go : scenetools::ActiveTree(*this)) {
        if (!go->GetComponent<engine::MeshRenderer>()) continue;
        if (auto* mesh = go->GetComponent<engine::MeshCollider>()) {
            engine::Object::DestroyImmediate(mesh);
            ++removed;
        }
    }
    return removed;
}

// Puts the owner and its active descendants on layer 0, with or without a renderer.
void AddMeshCollider::AddGroundLayer() {
    for (engine::GameObject* go : scenetools::ActiveTree(*this)) go->SetLayer(0);
}

void AddTags::AddTag() {
    for (engine::GameObject* go : scenetools::ActiveTree(*this)) go->SetTag(Tag);
}

int AutoAddBoxCollider::AddBoxColliders() {
    int added = 0;
    for (engine::GameObject* go : scenetools::ActiveTree(*this)) {
        auto* renderer = go->GetComponent<engine::MeshRenderer>();
        if (!renderer || go->GetComponent<engine::Collider>()) continue;
        const engine::Bounds world = renderer->bounds();
        engine::Transform* t = go->transform();
        const engine::Vector3 scale = t->lossyScale();
        // Turns a world length into a local one: a world size of 4 under a scale of -2 gives 2.
        // The absolute value keeps mirrored objects from getting a negative size, and a scale near
        // zero leaves the size as it is instead of dividing by it.
        auto safe = [](float size, float s) { return std::abs(s) > 1e-6f ? size / std::abs(s) : size; };
        auto* box = go->AddComponent<engine::BoxCollider>();
        // The bounds are in world space but the collider's centre is local to its object, hence
        // the conversion.
        box->SetCenter(t->InverseTransformPoint(world.center));
        const engine::Vector3 size = world.size();
        box->SetSize(engine::Vector3(safe(size.x, scale.x), safe(size.y, scale.y), safe(size.z, scale.z)));
        ++added;
    }
    return added;
}

// Removes each box found on the active objects, including ones AddBoxColliders did not create, and
// does not ask for a renderer.
int AutoAddBoxCollider::DestroyAllBoxColliders() {
    int removed = 0;
    for (engine::GameObject* go : scenetools::ActiveTree(*this))
        for (engine::BoxCollider* box : go->GetComponents<engine::BoxCollider>()) {
            engine::Object::DestroyImmediate(box);
            ++removed;
        }
    engine::Debug::LogFormat("Destroyed {0} BoxColliders.", removed);
    return removed;
}

void OptimizeMesh::OnValidate() {
    // A renderer that is already assigned is kept; the lookup on the own object only fills an
    // empty reference.
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!meshRenderer) {
        engine::Debug::LogWarning("MeshRenderer is not assigned.");
        return;
    }
    meshRenderer->SetCastShadows(false);
}

void OptimizeMeshManager::OnValidate() {
    // Rebuilt from empty on each call, so repeated calls don't pile up duplicates, and entries set
    // by hand are lost.
    meshRenderers.clear();
    for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true)) {
        r->SetCastShadows(false);
        meshRenderers.emplace_back(r);
    }
}

// Works as OptimizeMesh does, for a skinned renderer: fill the reference if empty, warn and stop
// if none is found.
void OptimizeSkinMesh::OnValidate() {
    if (!skinnedMeshRenderer) skinnedMeshRenderer = GetComponent<engine::SkinnedMeshRenderer>();
    if (!skinnedMeshRenderer) {
        engine::Debug::LogWarning("SkinnedMeshRenderer is not assigned.");
        return;
    }
    skinnedMeshRenderer->SetCastShadows(false);
}

void OptimizeSkinManager::OnValidate() {
    // The list is replaced by what the tree holds now, as in OptimizeMeshManager.
    skinnedMeshRenderers.clear();
    for (engine::SkinnedMeshRenderer* r : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        r->SetCastShadows(false);
        skinnedMeshRenderers.emplace_back(r);
    }
}
