#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "game/core/Event/UpdateTorch.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/world/Constructions/CraftItemBase.h"
#include "game/world/Constructions/PigCage.h"
#include "game/world/Constructions/Torch.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::NavMesh;
using engine::NavMeshPath;
using engine::Vector3;

// An open patch of the authored forest, inside the first wall ring, several metres from any tree.
const Vector3 kClearing(-6, 0, 17);

class ConstructionNavigationTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetString("st", testsupport::kHardyStats);
        ASSERT_TRUE(StartGame());
        ASSERT_TRUE(NavMesh::isBuilt());
    }

    // Taken from the pool and switched on as a put-down does, then one carve.
    engine::GameObject* Place(GlobalItemID id, const Vector3& at) {
        engine::GameObject* go =
            Tarnwick::GameManager::Instance()->objectPool.GetContruction(id, at, engine::Quaternion::identity());
        if (!go) return nullptr;
        if (auto* kind = go->GetComponent<CraftItemBase>()) kind->ActivateItemEffect();
        RunFor(0.2, 0.05f);
        return go;
    }

    // The path across the clearing along x, `offset` metres either side of its middle.
    static NavMeshPath Across(float offset = 6) {
        NavMeshPath path;
        NavMesh::CalculatePath(kClearing - Vector3(offset, 0, 0), kClearing + Vector3(offset, 0, 0), NavMesh::AllAreas, path);
        return path;
    }

    // The least horizontal distance from `to` of any point along the path (sampled every 5 cm).
    static float Clearance(const NavMeshPath& path, const Vector3& to) {
        float least = INFINITY;
        const auto& c = path.corners();
        for (std::size_t i = 1; i < c.size(); ++i)
            for (float s = 0; s <= 1.0f; s += 0.01f) {
                const Vector3 p = Vector3::Lerp(c[i - 1], c[i], s);
                least = std::min(least, std::hypot(p.x - to.x, p.z - to.z));
            }
        return least;
    }
    // How far the path reaches off its straight line (z of the clearing).
    static float Detour(const NavMeshPath& path) {
        float most = 0;
        for (const Vector3& p : path.corners()) most = std::max(most, std::fabs(p.z - kClearing.z));
        return most;
    }

    static void LightTorches(bool lit) {
        UpdateTorch e(lit);
        Ostrel::Core::EventManager::Instance().Raise(e);
    }
};

TEST_F(ConstructionNavigationTest, APathAcrossTheClearingGoesAroundAPlacedBed) {
    NavMeshPath open = Across();
    ASSERT_EQ(open.status(), engine::NavMeshPathStatus::PathComplete);
    ASSERT_EQ(open.corners().size(), 2u) << "the clearing is open before the bed";

    ASSERT_NE(Place(GlobalItemID::Bed_1, kClearing), nullptr);
    NavMeshPath around = Across();
    ASSERT_EQ(around.status(), engine::NavMeshPathStatus::PathComplete);
    EXPECT_GT(around.corners().size(), 2u);
    // The bed lies 2.1 m along z: the path passes one of its ends (the mesh is cut in 0.4 m cells).
    EXPECT_GT(Detour(around), 1.05f - 0.4f);
}

TEST_F(ConstructionNavigationTest, ALitTorchIsWalkedAroundAndWarmsTheSurvivorInIt) {
    ASSERT_EQ(Across().corners().size(), 2u);
    engine::GameObject* go = Place(GlobalItemID::Torch, kClearing);
    ASSERT_NE(go, nullptr);
    auto* torch = go->GetComponent<Torch>();
    struct Case {
        bool lit;
        bool avoided;
    };
    for (const Case c : {Case{true, true}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.lit ? "lit" : "dark");
        LightTorches(c.lit);
        RunFor(0.2, 0.05f);
        NavMeshPath path = Across();
        ASSERT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete);
        if (c.avoided)
            EXPECT_GT(Clearance(path, kClearing), 3.0f - 0.4f) << "outside the light's 3 m";
        else
            EXPECT_EQ(path.corners().size(), 2u);
    }
    // The glow lies on the ground as wide as the light reaches, not as a column around the camera.
    RunFor(0.3, 0.05f);
    const engine::Bounds glow = torch->fakeLight->GetComponentInChildren<engine::MeshRenderer>()->bounds();
    EXPECT_NEAR(glow.size().x, 6.0f, 0.1f);
    EXPECT_LT(glow.size().y, 0.1f);
    // Its zone hears the survivor walk in and out.
    auto* survivor = hub->_pThirdPersonController.get();
    Teleport(kClearing + Vector3(1.5f, 1, 0), 0.5);
    EXPECT_TRUE(torch->playerCheck);
    EXPECT_TRUE(survivor->allowRechargingFlashlight);
    Teleport(kClearing + Vector3(8, 1, 0), 0.5);
    EXPECT_FALSE(torch->playerCheck);
    EXPECT_FALSE(survivor->allowRechargingFlashlight);
}

TEST_F(ConstructionNavigationTest, TheCagedPigStaysOnItsPointInsideTheCarvedWalls) {
    engine::GameObject* go = Place(GlobalItemID::Pig_Cage, kClearing);
    ASSERT_NE(go, nullptr);
    auto* cage = go->GetComponent<PigCage>();
    Enemy* pig = cage->spawnedEnemy.get();
    ASSERT_NE(pig, nullptr);
    ASSERT_TRUE(pig->isInCage);
    const Vector3 point = cage->spawnPoint->transform()->position();
    // The walls carve, the pen stays walkable: a path from outside cannot reach the pig.
    NavMeshPath in;
    NavMesh::CalculatePath(kClearing - Vector3(6, 0, 0), point, NavMesh::AllAreas, in);
    EXPECT_NE(in.status(), engine::NavMeshPathStatus::PathComplete);
    float drift = 0;
    for (int i = 0; i < 100; ++i) {
        RunFor(0.1, 0.05f);
        const Vector3 p = pig->transform()->position();
        drift = std::max(drift, std::hypot(p.x - point.x, p.z - point.z));
    }
    EXPECT_TRUE(pig->gameObject()->activeInHierarchy());
    EXPECT_LT(drift, 0.1f);
}

}  // namespace
