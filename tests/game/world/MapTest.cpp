/*
 * Checks how the campfire level opens the map: which chunks hand over their trees and bushes,
 * which walls fade, and what the wall detector tells the player. Each case starts from the
 * fixture's camp, with its seven chunks and six levels of walls, and calls the environment or wall
 * code directly instead of levelling the fire. The second argument of UpdateEnvironment and
 * DisableWalls separates a start, which takes in all levels up to the given one, from a single
 * level up. Fades need simulated time, so those cases run the clock before they look at the walls.
 */
#include "game/world/Map/EnvironmentManager.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/world/Bush/BushScript.h"
#include "game/world/Map/MapWallPlayerDetectorScript.h"
#include "game/world/Map/MapWallScript.h"
#include "game/world/Tree/TreeScript.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;

class MapTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        MakeManager();
        camp = MakeCamp();
        // Chunk i holds two trees and one bush; chunk 2 also lists a tree of chunk 1.
        for (int i = 0; i < 7; ++i) {
            ChunkManager* chunk = camp.env->chunkManagers[static_cast<std::size_t>(i)].get();
            for (int k = 0; k < 2; ++k) chunk->trees.emplace_back(GameObject::Create("Tree")->AddComponent<TreeScript>());
            auto* bush = GameObject::Create("Bush")->AddComponent<BushScript>();
            bush->foodToSpawn = FoodID::Apple;
            chunk->bushes.emplace_back(bush);
        }
        // Chunk 2 now lists three trees, two of its own and one shared. Chunks 0 to 2 therefore
        // hold 2 + 2 + 3 = 7 entries but 6 different trees.
        camp.env->chunkManagers[2]->trees.push_back(camp.env->chunkManagers[1]->trees[0]);
    }
    // Walls are stored from index 0 while levels start at 1. One hidden wall is enough to make the
    // level count as not shown.
    bool Shown(int level) const {
        for (auto* wall : camp.wallObjects[static_cast<std::size_t>(level - 1)])
            if (!wall->activeSelf()) return false;
        return true;
    }
    // Reads the first of the level's two walls and lets it stand for the pair.
    float Alpha(int level) const {
        return camp.walls->wallsToDisappear.at(level)[0]->material()->GetColor("_Color").a;
    }
    Camp camp;
};

TEST_F(MapTest, AStartOpensChunksUpToTheLevelAndALevelUpReopensThePreviousOne) {
    camp.env->UpdateEnvironment(1, true);
    // Level 1 opens chunks 0 and 1, which gives 2 * 2 trees and one bush each.
    EXPECT_EQ(camp.env->availableTrees.size(), 4u);
    EXPECT_EQ(camp.bushes->bushes.size(), 2u);
    EXPECT_TRUE(camp.bushes->spawningStatus);
    camp.env->UpdateEnvironment(2, false);
    EXPECT_EQ(camp.env->availableTrees.size(), 6u) << "a tree listed in two chunks is held once";
    EXPECT_EQ(camp.bushes->bushes.size(), 3u) << "chunk 1's bush is not listed twice";
    camp.env->UpdateEnvironment(2, true);  // a revive
    EXPECT_EQ(camp.env->availableTrees.size(), 6u);
    EXPECT_EQ(camp.bushes->bushes.size(), 3u);
}

TEST_F(MapTest, AChoppedTreeLeavesTheListAndNoTreeLeftGivesNone) {
    EXPECT_EQ(camp.env->GetRandomTree(), nullptr);
    camp.env->UpdateEnvironment(0, true);
    TreeScript* felled = camp.env->availableTrees[0].get();
    camp.env->ReportChoppedTree(felled);
    EXPECT_EQ(camp.env->availableTrees.size(), 1u);
    // The list still holds an entry for the destroyed tree, so GetRandomTree has to drop it before
    // it picks.
    engine::Object::DestroyImmediate(camp.env->availableTrees[0]->gameObject());
    EXPECT_EQ(camp.env->GetRandomTree(), nullptr) << "a list of missing trees gives none";
    EXPECT_TRUE(camp.env->availableTrees.empty());
}

TEST_F(MapTest, WallsFadeOverHalfASecondThenGo) {
    camp.walls->DisableWalls(3, true);
    RunFor(0.25);
    EXPECT_GT(Alpha(3), 0.05f);
    EXPECT_LT(Alpha(3), 0.95f);
    RunFor(0.3);
    for (int level = 1; level <= 6; ++level) EXPECT_EQ(Shown(level), level > 3) << level;
    // Without the start flag only level 5 goes, and level 4 below it stays up.
    camp.walls->DisableWalls(5, false);
    RunFor(0.6);
    EXPECT_TRUE(Shown(4));
    EXPECT_FALSE(Shown(5));
    camp.walls->EnableWalls(5);
    RunFor(0.6);
    EXPECT_TRUE(Shown(5));
    EXPECT_FLOAT_EQ(Alpha(5), 1);
    camp.walls->DisableWalls(0, true);  // level 0 fades nothing
    camp.walls->DisableWalls(9, false);  // nor a level without walls
    RunFor(0.6);
    for (int level = 1; level <= 6; ++level) EXPECT_EQ(Shown(level), level > 3) << level;
    EXPECT_FLOAT_EQ(Alpha(5), 1);
}

TEST_F(MapTest, TheWallDetectorNamesTheNextLevel) {
    camp.fire->campfireLevel = 2;
    GameObject* detectorObject = GameObject::Create("Detector");
    auto* box = detectorObject->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(engine::Vector3(4, 4, 4));
    detectorObject->AddComponent<MapWallPlayerDetectorScript>();
    camp.player->transform()->SetPosition(engine::Vector3(0, 0, 0));
    // The player is moved from its place at x = 50 into the detector's box around the origin, and
    // gets a body so that physics can report the overlap.
    camp.player->gameObject()->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Step(3);
    // The priority is read first because TakeWarning resets it to -1.
    EXPECT_EQ(ui->warningPanel->currentWarningPriority, 2);
    EXPECT_EQ(TakeWarning(), "Upgrade Campfire to level 3 to remove wall");
}

}  // namespace
