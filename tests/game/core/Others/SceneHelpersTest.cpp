/*
 * Covers small scene helpers: turning a transform on the horizontal plane, handing out spawn
 * points, and starting a map whose parts are missing. The objects are bare ones made on the spot,
 * and the checks look at degenerate input such as a null target, a target straight above or two
 * points at one place.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Transform.h"
#include "game/core/Others/MapManager.h"
#include "game/core/Others/PosSpawnManager.h"
#include "game/core/Others/TransformExtensions.h"
#include "tests/game/core/GameCoreFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class SceneHelpersTest : public testsupport::EngineTest {
protected:
    engine::Transform* At(const Vector3& p) {
        auto* t = GameObject::Create("Point")->transform();
        t->SetPosition(p);
        return t;
    }
};

TEST_F(SceneHelpersTest, LookAtFlatIgnoresHeightAndTargetsStraightAbove) {
    engine::Transform* self = At(Vector3::zero());
    // With the height dropped, nothing is left of the direction to a target straight above, so the
    // rotation must not change; a null target is treated the same way.
    TransformExtensions::LookAtFlat(self, At(Vector3(0, 10, 0)));
    EXPECT_EQ(self->rotation(), Quaternion::identity());
    TransformExtensions::LookAtFlat(self, nullptr);
    EXPECT_EQ(self->rotation(), Quaternion::identity());
    TransformExtensions::LookAtFlat(self, At(Vector3(5, 3, 0)));
    EXPECT_NEAR((self->forward() - Vector3(1, 0, 0)).magnitude(), 0.0f, 1e-4f);
    // This variant turns the back to the target: the same point gives -x instead of +x.
    TransformExtensions::LookAtFlat2(self, At(Vector3(5, 3, 0)));
    EXPECT_NEAR((self->forward() - Vector3(-1, 0, 0)).magnitude(), 0.0f, 1e-4f);
}

TEST_F(SceneHelpersTest, LookAtSmoothFlatTurnsByAtMostItsSpeed) {
    engine::Transform* self = At(Vector3::zero());
    // The step sets the frame time that the turn uses: 180 degrees a second for 0.25 s is 45
    // degrees a call.
    Step(1, 0.25f);
    TransformExtensions::LookAtSmoothFlat(self, Vector3(10, 0, 0), 180);
    EXPECT_NEAR(Quaternion::Angle(self->rotation(), Quaternion::identity()), 45.0f, 0.01f);
    // The target is 90 degrees away, so the first of these calls reaches it and the other two must
    // not overshoot.
    for (int i = 0; i < 3; ++i) TransformExtensions::LookAtSmoothFlat(self, Vector3(10, 0, 0), 180);
    EXPECT_NEAR((self->forward() - Vector3(1, 0, 0)).magnitude(), 0.0f, 1e-4f) << "lands exactly on the target";
}

TEST_F(SceneHelpersTest, SpawnPointsAreHandedOutOnceEach) {
    auto* manager = GameObject::Create("Spawns")->AddComponent<PosSpawnManager>();
    for (float x : {1.0f, 2.0f, 3.0f}) manager->spawnPoints.emplace_back(At(Vector3(x, 0, 0)));
    std::set<engine::Transform*> seen;
    // A set drops repeats, so a size of 3 means that three different points came back.
    for (int i = 0; i < 3; ++i) seen.insert(manager->GetSpawnPoint());
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.count(nullptr), 0u);
    EXPECT_EQ(manager->GetSpawnPoint(), nullptr);
}

TEST_F(SceneHelpersTest, TwoPointsAtOnePlaceDoNotRunDry) {
    auto* manager = GameObject::Create("Spawns")->AddComponent<PosSpawnManager>();
    manager->spawnPoints.emplace_back(At(Vector3(1, 0, 0)));
    manager->spawnPoints.emplace_back(At(Vector3(1, 0, 0)));
    EXPECT_NE(manager->GetSpawnPoint(), nullptr);
    // Points at the same position are used up together, so the second call finds none left
    // although two were added.
    EXPECT_EQ(manager->GetSpawnPoint(), nullptr);
}

TEST_F(SceneHelpersTest, MapStartNamesWhatTheMapLacks) {
    auto* map = GameObject::Create("Map")->AddComponent<MapManager>();
    // Only the respawner is given, so the missing campfire must be logged as an error without
    // keeping Init from starting the respawner.
    map->itemRespawner = GameObject::Create("Respawner")->AddComponent<ItemRespawner>();
    map->Init();
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[MapManager] the map has no campfire"));
    EXPECT_TRUE(map->itemRespawner->respawningInProgress);
}

}  // namespace
