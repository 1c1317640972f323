/*
 * Tests the outline components with their mesh helpers, the billboard, and the collider optimizer,
 * each on small objects built in code. The outline tests follow one path: a body with one material
 * gets an outline component, which swaps in a mesh copy carrying extra data and appends a mask and
 * a fill material to the renderer. The material library and the primitive meshes are shared
 * between objects, so tests check that the originals stay untouched, and the fixture resets the
 * library afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tools/Render/BillBoard.h"
#include "tools/Render/OptimizeMeshCollider.h"
#include "tools/Render/OutLineV2.h"
#include "tools/Render/Outline_mainOnly.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class OutlineTest : public testsupport::EngineTest {
protected:
    // One test removes a material from the library, which outlives the test, so it is reset here
    // for the tests that follow. TearDown has already shut the application down by this point.
    ~OutlineTest() override { engine::MaterialLibrary::Reset(); }
    // The body starts with exactly one material, so the outline's pair brings the count to 3 and
    // the mask and fill sit at indices 1 and 2.
    GameObject* Body(const char* name, engine::PrimitiveType type = engine::PrimitiveType::Cube) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Primitive(type));
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
        return go;
    }
};

TEST_F(OutlineTest, SmoothNormalsGroupEqualPositionsMinusZeroIncluded) {
    auto cube = engine::Mesh::Primitive(engine::PrimitiveType::Cube);
    ASSERT_EQ(cube->vertexCount(), 24);
    // The cube has 4 vertices on each of 6 faces, so three vertices meet at each corner with three
    // perpendicular normals. Their average points out along the diagonal, about 0.577 on each
    // axis.
    const auto smooth = outline::SmoothNormals(*cube);
    for (int i = 0; i < 24; ++i) {
        const Vector3 p = cube->vertices()[static_cast<std::size_t>(i)];
        // Taking only the signs of the position gives the corner's direction whatever the size of
        // the cube.
        const Vector3 corner = Vector3(std::copysign(1.f, p.x), std::copysign(1.f, p.y), std::copysign(1.f, p.z)).normalized();
        EXPECT_NEAR((smooth[static_cast<std::size_t>(i)] - corner).magnitude(), 0, 1e-5) << i;
    }
    engine::Mesh m;
    // Three groups are set up: 0 and -0 with perpendicular normals, one lone vertex, and two equal
    // positions with opposite normals. For the first, (1,0,0) plus (0,1,0) normalised gives about
    // 0.707 on x and y.
    m.SetVertices({Vector3(0, 0, 0), Vector3(-0.0f, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(2, 0, 0)});
    m.SetNormals({Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(-1, 0, 0)});
    const auto s = outline::SmoothNormals(m);
    const float h = std::sqrt(0.5f);
    EXPECT_NEAR((s[0] - Vector3(h, h, 0)).magnitude(), 0, 1e-5) << "-0 and 0 are one position";
    EXPECT_EQ(s[1], s[0]);
    EXPECT_EQ(s[2], Vector3(0, 0, 1)) << "a lone vertex keeps its normal";
    // The sum here has no length, so the result must be plain zero and not the outcome of dividing
    // by it.
    EXPECT_EQ(s[3], Vector3::zero()) << "opposite normals cancel";
}

TEST_F(OutlineTest, ASharedMeshIsCopiedOnceAndTheOriginalLeftAlone) {
    auto cube = engine::Mesh::Primitive(engine::PrimitiveType::Cube);
    GameObject* a = Body("A");
    GameObject* b = Body("B");
    a->AddComponent<Outline_mainOnly>();
    b->AddComponent<Outline_mainOnly>();
    auto meshA = a->GetComponent<engine::MeshFilter>()->sharedMesh();
    // Both bodies start from the same primitive, so the copy is looked up by its source mesh. A
    // copy per object would still draw correctly but would multiply the meshes.
    auto meshB = b->GetComponent<engine::MeshFilter>()->sharedMesh();
    EXPECT_NE(meshA, cube);
    EXPECT_EQ(meshA, meshB) << "the second outline finds the first's copy";
    EXPECT_TRUE(cube->GetUVs(3).empty()) << "the shared primitive is untouched";
    ASSERT_EQ(meshA->GetUVs(3).size(), 24u);
    EXPECT_EQ(outline::SmoothCopyOf(cube.get()), meshA);
}

TEST_F(OutlineTest, ModesSetTheDepthTestsAndEnablingAppendsMaskThenFill) {
    struct Case { outline::Mode mode; float mask, fill, width; };
    const Case cases[] = {
        {outline::Mode::OutlineAll, 8, 8, 3},          {outline::Mode::OutlineVisible, 8, 4, 3},
        {outline::Mode::OutlineHidden, 8, 5, 3},       {outline::Mode::OutlineAndSilhouette, 4, 8, 3},
        {outline::Mode::SilhouetteOnly, 4, 5, 0},
    };
    for (const Case& c : cases) {
        // The object is inactive while the component is added and its fields are set, so the
        // outline first becomes enabled with the case's settings in place.
        GameObject* go = Body("Body");
        go->SetActive(false);
        auto* o = go->AddComponent<Outline_mainOnly>();
        o->outlineMode = c.mode;
        o->outlineWidth = 3;
        o->outlineColor = engine::Color(1, 0, 0, 1);
        go->SetActive(true);
        ASSERT_TRUE(o->outlineMaskMaterial && o->outlineFillMaterial);
        EXPECT_EQ(o->outlineMaskMaterial->name(), "OutlineMask (Instance)");
        EXPECT_EQ(o->outlineFillMaterial->GetFloat("_ZTest"), c.fill);
        EXPECT_EQ(o->outlineMaskMaterial->GetFloat("_ZTest"), c.mask);
        // The width is 3 in each case, yet SilhouetteOnly expects 0: that mode overrides the
        // configured width.
        EXPECT_EQ(o->outlineFillMaterial->GetFloat("_OutlineWidth"), c.width);
        EXPECT_EQ(o->outlineFillMaterial->GetColor("_OutlineColor"), engine::Color(1, 0, 0, 1));
        const auto& mats = go->GetComponent<engine::MeshRenderer>()->sharedMaterials();
        ASSERT_EQ(mats.size(), 3u);
        EXPECT_EQ(mats[1], o->outlineMaskMaterial);
        EXPECT_EQ(mats[2], o->outlineFillMaterial);
        // Disabling must take both appended materials off again and leave the body's own.
        o->SetEnabled(false);
        EXPECT_EQ(go->GetComponent<engine::MeshRenderer>()->sharedMaterials().size(), 1u);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(OutlineTest, AMissingMaterialMeansNoOutlineAndTheItemsOutlineTakesTheShippedFill) {
    // The mask is removed before the component is added, because that is when the outline looks
    // its materials up. With one of the pair missing, nothing may be appended, not even the fill.
    engine::MaterialLibrary::Remove(engine::MaterialLibrary::kOutlineMask);
    GameObject* go = Body("Body");
    auto* o = go->AddComponent<Outline_mainOnly>();
    EXPECT_FALSE(o->outlineMaskMaterial);
    EXPECT_EQ(go->GetComponent<engine::MeshRenderer>()->sharedMaterials().size(), 1u);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Materials/OutlineMask"));

    // Brings the mask back, which the second half needs for a complete pair.
    engine::MaterialLibrary::Reset();
    GameObject* item = Body("Item");
    auto* v2 = item->AddComponent<OutLineV2>();
    ASSERT_TRUE(v2->maskMaterial() && v2->fillMaterialV2());
    const auto& mats = item->GetComponent<engine::MeshRenderer>()->sharedMaterials();
    ASSERT_EQ(mats.size(), 3u);
    EXPECT_EQ(mats[1], v2->maskMaterial());
    EXPECT_EQ(mats[2], v2->fillMaterialV2());
}

TEST_F(OutlineTest, TheBillboardTurnsAboutTheVerticalAxisOnly) {
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetPosition(Vector3(0, 0, 10));
    auto* bb = board->AddComponent<BillBoard>();
    Step();  // no camera: the frame is skipped
    EXPECT_EQ(board->transform()->rotation(), engine::Quaternion::identity());
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    // Seen from the board the camera is 10 along x and 30 up. With the height ignored the
    // direction is +x, and the expected forward is -x, so the board's forward axis points away
    // from the camera.
    cam->transform()->SetPosition(Vector3(10, 30, 10));
    Step(2);
    ASSERT_TRUE(bb->_cam);
    const Vector3 f = board->transform()->forward();
    EXPECT_NEAR(f.y, 0, 1e-5);
    EXPECT_NEAR(f.x, -1, 1e-4);
}

TEST_F(OutlineTest, MeshCollidersWakeOnlyForThePlayer) {
    GameObject* group = GameObject::Create("Cabin");
    auto* wall = GameObject::Create("Wall", group->transform())->AddComponent<engine::MeshCollider>();
    auto* zone = GameObject::Create("Zone", group->transform());
    zone->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    zone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* opt = zone->AddComponent<OptimizeMeshCollider>();
    // Wall is a sibling of the zone and not its child, so the search has to start above the zone.
    // The collected colliders are switched off at once.
    opt->OnValidate();
    ASSERT_EQ(opt->meshColliders.size(), 1u);
    EXPECT_FALSE(wall->enabled());
    GameObject* visitor = GameObject::Create("Visitor");
    auto* body = visitor->AddComponent<engine::BoxCollider>();
    for (const char* tag : {"AI", "Enemy"}) {
        visitor->SetTag(tag);
        // The trigger handlers are called directly with a collider, so only the tag check is under
        // test and no physics step is needed.
        opt->OnTriggerEnter(body);
        EXPECT_FALSE(wall->enabled()) << tag;
    }
    visitor->SetTag("Player");
    opt->OnTriggerEnter(body);
    EXPECT_TRUE(wall->enabled());
    opt->OnTriggerExit(body);
    EXPECT_FALSE(wall->enabled());
}

}  // namespace
