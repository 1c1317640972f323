// Renderer culling on the real game scene: the props behind the camera are off after the first
// frame, items stay outside culling, night shortens the reach, cutscenes and the shop swing move it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Controllers/CutsceneController.h"
#include "game/core/Item/Item.h"
#include "game/player/Camera/CameraController.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "tests/content/GameSceneFixture.h"
#include "tools/Optimize/OptFrustumCullingManager.h"

namespace {

using engine::Vector3;

class CullingSceneTest : public testsupport::GameSceneFixture {
protected:
    // The day runs into the night: the first morning's tutorial closes itself.
    CullingSceneTest() {
        engine::PlayerPrefs::SetString("st", testsupport::kHardyStats);
        PanelRegistry::SetAutoClose(true);
    }
    ~CullingSceneTest() override { PanelRegistry::SetAutoClose(false); }
    static bool Shown(const CullingObject& c) {
        for (const auto& r : c.renderers)
            if (r && r->enabled()) return true;
        return false;
    }
};

TEST_F(CullingSceneTest, PropsFollowTheActiveCameraItsReachAndItsView) {
    ASSERT_TRUE(StartGame());
    OptFrustumCullingManager* culling = hub->frustumCullingManager.get();
    ASSERT_NE(culling, nullptr);
    ASSERT_EQ(culling->_objects.size(), 615u);  // trees, bushes, wall segments and the three buildings
    for (const char* building : {"Cabin", "Shed", "Tower"}) {
        engine::GameObject* go = engine::GameObject::Find(building);
        ASSERT_NE(go, nullptr) << building;
        auto* c = go->GetComponent<CullingObject>();
        ASSERT_NE(c, nullptr) << building;
        EXPECT_FALSE(c->renderers.empty()) << building;
    }
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(culling->mainCamera.get(), main);

    // Well behind the camera (beyond any box's reach) every prop is off; well ahead and near, on.
    const Vector3 eye = main->transform()->position(), ahead = main->transform()->forward();
    int behind = 0, aheadShown = 0, aheadNear = 0;
    for (const auto& ref : culling->_objects) {
        CullingObject* c = ref.get();
        if (!c || !c->gameObject()->activeInHierarchy()) continue;
        const Vector3 to = c->root->position() - eye;
        const float along = Vector3::Dot(to, ahead);
        if (along < -15) {
            ++behind;
            EXPECT_FALSE(Shown(*c)) << c->gameObject()->name() << " behind the camera";
        } else if (along > 10 && to.magnitude() < 60 && std::abs(Vector3::Dot(to, main->transform()->right())) < along * 0.3f) {
            ++aheadNear;
            aheadShown += Shown(*c);
        }
    }
    EXPECT_GT(behind, 20);
    ASSERT_GT(aheadNear, 3);
    EXPECT_EQ(aheadShown, aheadNear);

    // Items are not culled: their bodies stay drawn wherever they lie.
    int items = 0;
    for (Item* item : engine::FindObjectsOfType<Item>()) {
        auto* body = item->GetComponentInChildren<engine::MeshRenderer>();
        if (!body) continue;
        ++items;
        EXPECT_TRUE(body->enabled()) << item->gameObject()->name();
    }
    EXPECT_GT(items, 10);

    // Night: the clock's call shortens the reach.
    ASSERT_TRUE(RunUntil([&] { return culling->isNight; }, 200, 1.0, 0.1f));
    EXPECT_FLOAT_EQ(culling->_cullDistanceSqr, culling->NightCullingDistance * culling->NightCullingDistance);
    ASSERT_TRUE(RunUntil([&] { return !culling->isNight; }, 200, 1.0, 0.1f));
    EXPECT_FLOAT_EQ(culling->_cullDistanceSqr, culling->cullDistance * culling->cullDistance);

    // The shop swing and back.
    auto* rig = hub->CameraController_.get();
    ASSERT_NE(rig, nullptr);
    rig->SwitchCameraShop();
    RunFor(1.0);
    EXPECT_EQ(culling->mainCamera.get(), hub->_pThirdPersonController->_shopCamera.get());
    rig->SwitchThirdPersionCamera();
    RunFor(1.0);
    EXPECT_EQ(culling->mainCamera.get(), engine::Camera::main());

    // A cutscene culls against its own camera, then the main one again.
    hub->_cutsceneController->PlayCutscene(SpecialEvent::TheWolfStartToHunt, -1);
    ASSERT_TRUE(RunUntil([&] { return culling->mainCamera && culling->mainCamera.get() != main; }, 5));
    EXPECT_NE(culling->mainCamera->gameObject()->name().find("Cutscene"), std::string::npos);
    ASSERT_TRUE(RunUntil([&] { return culling->mainCamera.get() == main; }, 15));
}

}  // namespace
