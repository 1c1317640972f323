#pragma once
// Small components that prepare a scene's objects; builders and tests call them, the game never does.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace scenetools {
// The active objects of a component's own tree, the object itself first.
std::vector<engine::GameObject*> ActiveTree(engine::Component& owner);
}  // namespace scenetools

// Turns shadow casting off on every mesh renderer below (inactive included).
class ShadowTool : public engine::Component {
public:
    int DisableChildShadows();
};

class AddMeshCollider : public engine::Component {
public:
    // A mesh collider from its filter's mesh on each active object with a mesh renderer and no collider.
    int AddMesh();
    int DestroyMeshCollider();
    void AddGroundLayer();
};

class AddTags : public engine::Component {
public:
    std::string Tag;
    void AddTag();
};

class AutoAddBoxCollider : public engine::Component {
public:
    // A box fitted to the renderer's world box on each active object with a mesh renderer and no collider.
    int AddBoxColliders();
    int DestroyAllBoxColliders();
};

// Shadow casting is the one renderer setting this engine has of the four these switch.
class OptimizeMesh : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> meshRenderer;
    void OnValidate();
};
class OptimizeMeshManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    void OnValidate();
};
class OptimizeSkinMesh : public engine::Component {
public:
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    void OnValidate();
};
class OptimizeSkinManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
    void OnValidate();
};
