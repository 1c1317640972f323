/*
 * Places cube props around a camera, lets OptFrustumCullingManager run its passes, and reads the
 * result from the enabled flag of each prop's renderer. The fixture builds the camera and the
 * manager, and a test adds its props and calls AddAllCullingObjects before the first Step. That
 * order matters because the manager's Start runs inside that Step, so settings changed earlier are
 * seen by Start and later ones by the running manager. The last test calls LateUpdate directly and
 * counts heap allocations.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/EngineTest.h"
#include "tools/Optimize/CullingObject.h"
#include "tools/Optimize/OptFrustumCullingManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class CullingTest : public testsupport::EngineTest {
protected:
    CullingTest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        manager = GameObject::Create("Hub")->AddComponent<OptFrustumCullingManager>();
    }

    engine::MeshRenderer* AddCube(engine::Transform* parent, const char* name, int layer = 0) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetLayer(layer);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
        return go->AddComponent<engine::MeshRenderer>();
    }
    // A prop with one cube renderer, collected as the builders do.
    CullingObject* Prop(const Vector3& at, const std::string& name = "Prop") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        AddCube(go->transform(), "Body");
        auto* c = go->AddComponent<CullingObject>();
        c->Collect();
        return c;
    }
    // Reads the first collected renderer only, which suffices for props with one cube. `at` throws
    // if Collect found nothing, so a badly built prop fails loudly.
    static bool Shown(CullingObject* c) { return c->renderers.at(0)->enabled(); }
    void Look(const Vector3& from, float yaw) {
        camera->transform()->SetPosition(from);
        camera->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    }

    engine::Camera* camera = nullptr;
    OptFrustumCullingManager* manager = nullptr;
};

TEST_F(CullingTest, TheGroundPlanePassAndTheThreeDimensionalRefreshDisagreeOnPurpose) {
    // The height of 80 is what separates the two measures. On the ground plane it drops out and
    // `far` stays 190 away, which is within the day's reach; measured in space it counts and
    // carries `far` past the limit.
    Look(Vector3(0, 80, 0), 0);
    CullingObject* far = Prop(Vector3(0, 0, 190));
    CullingObject* behind = Prop(Vector3(0, 0, -20));
    manager->AddAllCullingObjects();
    Step();
    EXPECT_TRUE(Shown(far));
    EXPECT_FALSE(Shown(behind));
    manager->ForceRefreshVisibility();  // about 206 away in three dimensions
    EXPECT_FALSE(Shown(far));
}

TEST_F(CullingTest, NightShortensTheReachAndALongerNightWidensTheSquare) {
    Look(Vector3(0, 2, 0), 0);
    CullingObject* mid = Prop(Vector3(0, 0, 150));
    CullingObject* far = Prop(Vector3(0, 0, 240));
    manager->AddAllCullingObjects();
    Step();
    EXPECT_TRUE(Shown(mid));
    EXPECT_FALSE(Shown(far));

    manager->SetNightMode(true);  // 100 by default
    Step();
    EXPECT_FALSE(Shown(mid));
    // The radius stays at 4 for the short night, although `mid` at 150 is already out of reach.
    EXPECT_EQ(manager->CellRadius(), 4);

    manager->NightCullingDistance = 250;
    // The mode is already on; the call is repeated so that the new distance is taken up.
    // CellRadius is read before the next Step, so it has to be current without waiting for a pass.
    manager->SetNightMode(true);
    EXPECT_EQ(manager->CellRadius(), 5);
    Step();
    EXPECT_TRUE(Shown(far)) << "the ring beyond the day's reach is visited at night";
    manager->SetNightMode(false);
    Step();
    EXPECT_FALSE(Shown(far));
}

TEST_F(CullingTest, StartUsesTheModeInForceAndRefusesBadSettings) {
    Look(Vector3(0, 2, 0), 0);
    // At 150 this prop is visible by day, as the test before shows, so finding it hidden proves
    // that the night mode set before Start was kept.
    CullingObject* mid = Prop(Vector3(0, 0, 150));
    manager->AddAllCullingObjects();
    manager->SetNightMode(true);  // before Start, as the clock may
    manager->cullInterval = 0;
    manager->gridCellSize = 0;
    Step();
    EXPECT_FALSE(Shown(mid));
    EXPECT_EQ(manager->cullInterval, 1);
    EXPECT_EQ(manager->gridCellSize, 50);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[FrustumCullingManager] cullInterval below 1; using 1."));
    EXPECT_TRUE(logs.Contains("[FrustumCullingManager] Added 1 CullingObjects from scene."));
    EXPECT_TRUE(logs.Contains("[FrustumCullingManager] Built spatial grid with 1 cells for 1 objects"));
    EXPECT_TRUE(logs.Contains("[FrustumCullingManager] Disabled all 1 objects at start."));
}

TEST_F(CullingTest, ACellLeavingTheSquareSwitchesItsPropsOffEvenInactiveOnes) {
    Look(Vector3(0, 2, 0), 0);
    CullingObject* near = Prop(Vector3(0, 0, 30));
    manager->AddAllCullingObjects();
    Step();
    ASSERT_TRUE(Shown(near));
    // The prop is deactivated first and the camera moved afterwards, so switching it off must not
    // depend on the object being active. Otherwise its renderer would still be enabled when the
    // object is activated again.
    near->gameObject()->SetActive(false);
    Look(Vector3(0, 2, 2000), 0);  // the old cell leaves the square
    Step();
    EXPECT_FALSE(Shown(near));
}

TEST_F(CullingTest, CamerasIntervalsLayersAndDestroyedProps) {
    Look(Vector3(0, 2, 0), 0);
    GameObject* go = GameObject::Create("Prop");
    go->transform()->SetPosition(Vector3(0, 0, 30));
    AddCube(go->transform(), "Body");
    engine::MeshRenderer* item = AddCube(go->transform(), "Item", CullingObject::kUnculledLayer);
    auto* prop = go->AddComponent<CullingObject>();
    prop->Collect();
    // Only Body is collected. Item is therefore never touched by the manager and is still enabled
    // after Start has disabled the collected props.
    EXPECT_EQ(prop->renderers.size(), 1u) << "the items' layer stays outside culling";
    CullingObject* doomed = Prop(Vector3(5, 0, 30), "Doomed");
    manager->AddAllCullingObjects();
    // With an interval of 3 the first Step makes a pass. After the camera turns away, two Steps
    // leave the prop shown and the third hides it. That pass also meets the destroyed prop, which
    // was registered earlier and must be skipped.
    manager->cullInterval = 3;
    Step();
    EXPECT_TRUE(Shown(prop));
    EXPECT_TRUE(item->enabled());

    // Passes on the first late update and every third after it.
    engine::Object::DestroyImmediate(doomed->gameObject());
    Look(Vector3(0, 2, 0), 180);
    Step();
    EXPECT_TRUE(Shown(prop));
    Step();
    EXPECT_TRUE(Shown(prop));
    Step();
    EXPECT_FALSE(Shown(prop));

    manager->SetActiveCamera(nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "[FrustumCullingManager] SetActiveCamera(null) ignored."));
    EXPECT_EQ(manager->mainCamera.get(), camera);

    GameObject* other = GameObject::Create("Cutscene Camera");
    // The new camera stands at z 60 and looks back towards the prop at z 30, while the old one at
    // the origin faces away from it. No Step follows, so the prop can only reappear through
    // SetActiveCamera itself.
    other->transform()->SetPosition(Vector3(0, 2, 60));
    other->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    manager->SetActiveCamera(other->AddComponent<engine::Camera>());
    EXPECT_TRUE(Shown(prop)) << "a camera change refreshes at once";

    engine::Object::DestroyImmediate(camera->gameObject());
    // The tagged camera is destroyed as well as the reference cleared, so a lookup by tag finds
    // nothing either. Three frames cover a whole interval, so one of them is due for a pass.
    manager->mainCamera = nullptr;
    Step(3);  // no camera: nothing happens
    EXPECT_TRUE(Shown(prop));
}

TEST_F(CullingTest, ATurningPassAllocatesNothing) {
    Look(Vector3(0, 2, 0), 0);
    // From -400 to 400 in steps of 20 is 41 positions per axis, 1681 props in total.
    for (int x = -400; x <= 400; x += 20)
        for (int z = -400; z <= 400; z += 20) Prop(Vector3(float(x), 0, float(z)));
    manager->AddAllCullingObjects();
    // Start and the first passes may allocate, so they run before the count is taken.
    Step(2);
    long before = g_allocations.load();
    // 36 turns of 10 degrees make a full circle while the camera also moves 1 unit a time, so
    // props keep entering and leaving view. Look runs inside the counted stretch and must not
    // allocate either.
    for (int i = 0; i < 36; ++i) {
        Look(Vector3(float(i), 2, 0), float(i * 10));
        manager->LateUpdate();
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
}

}  // namespace
