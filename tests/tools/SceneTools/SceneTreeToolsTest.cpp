/*
 * Builds a small scene tree, attaches the scene tools to its objects and checks the counts they
 * return, the components they add or remove, and the lines they log. The tree is a root with three
 * cubes: a plain one that is scaled and moved, an inactive one, and one that already carries a box
 * collider. The steps of a test share that tree, so the expected counts depend on what earlier
 * steps added or removed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tools/SceneTools/SceneTreeTools.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class SceneTreeToolsTest : public testsupport::EngineTest {
protected:
    SceneTreeToolsTest() {
        root = GameObject::Create("Root");
        cube = Cube("Cube", root);
        // The uneven scale and the offset make the later collider checks meaningful: a box left in
        // world units would show 2, 4 and 10 instead of 1, 1 and 0.
        cube->transform()->SetLocalScale(Vector3(2, 4, 1));
        cube->transform()->SetPosition(Vector3(10, 0, 0));
        hidden = Cube("Hidden", root);
        hidden->SetActive(false);
        collided = Cube("Collided", root);
        collided->AddComponent<engine::BoxCollider>();
    }
    // The root gets neither mesh nor renderer, so the renderer counts below come from the cubes
    // alone.
    GameObject* Cube(const char* name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
        go->AddComponent<engine::MeshRenderer>();
        return go;
    }
    GameObject *root = nullptr, *cube = nullptr, *hidden = nullptr, *collided = nullptr;
};

TEST_F(SceneTreeToolsTest, EachToolWorksOnTheActiveObjectsOfItsTree) {
    EXPECT_EQ(root->AddComponent<ShadowTool>()->DisableChildShadows(), 3) << "inactive renderers too";
    EXPECT_FALSE(hidden->GetComponent<engine::MeshRenderer>()->castShadows());
    EXPECT_TRUE(logs.Contains("Disabled shadows for 3 MeshRenderers in Root and its children."));

    auto* meshes = root->AddComponent<AddMeshCollider>();
    // Only the plain cube qualifies: one of the others is inactive and the last already has a
    // collider.
    EXPECT_EQ(meshes->AddMesh(), 1);
    EXPECT_NE(cube->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_EQ(hidden->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_EQ(collided->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_EQ(meshes->DestroyMeshCollider(), 1);
    // Starting from a layer other than 0 proves that the tool wrote the 0.
    cube->SetLayer(5);
    meshes->AddGroundLayer();
    EXPECT_EQ(cube->layer(), 0);

    auto* tags = root->AddComponent<AddTags>();
    tags->Tag = "Rock";
    tags->AddTag();
    EXPECT_EQ(cube->tag(), "Rock");
    EXPECT_NE(hidden->tag(), "Rock");

    auto* boxes = root->AddComponent<AutoAddBoxCollider>();
    EXPECT_EQ(boxes->AddBoxColliders(), 1);
    auto* box = cube->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->size().x, 1, 1e-4);  // the world box divided by the world scale
    EXPECT_NEAR(box->size().y, 1, 1e-4);
    EXPECT_NEAR(box->center().x, 0, 1e-4);
    // Two go: the box just added to the plain cube and the one the fixture gave to the third.
    EXPECT_EQ(boxes->DestroyAllBoxColliders(), 2);
}

TEST_F(SceneTreeToolsTest, TheOptimisersSwitchShadowsOffOrWarn) {
    auto* one = cube->AddComponent<OptimizeMesh>();
    one->OnValidate();
    EXPECT_FALSE(cube->GetComponent<engine::MeshRenderer>()->castShadows());
    // The root has no renderer of its own, which leads to the warning.
    root->AddComponent<OptimizeMesh>()->OnValidate();
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "MeshRenderer is not assigned."));
    auto* all = root->AddComponent<OptimizeMeshManager>();
    all->OnValidate();
    EXPECT_EQ(all->meshRenderers.size(), 3u);
    EXPECT_FALSE(hidden->GetComponent<engine::MeshRenderer>()->castShadows());
    root->AddComponent<OptimizeSkinMesh>()->OnValidate();
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "SkinnedMeshRenderer is not assigned."));
}

}  // namespace
