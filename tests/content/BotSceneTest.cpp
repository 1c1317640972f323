/*
 * Runs the real game scene with its AI characters in it and checks how they start and what they do
 * in the first minute. The fixture's constructor seeds the stat record, so it is in the
 * preferences before the test body calls StartGame. The test then reads the spawn manager's list
 * twice: once for number, tag, layer, mesh placement and name, and once more over many short runs
 * that gather movement and states.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/creatures/Bot/AISpawnManager.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/world/Campfire/CampfireScript.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::Vector3;

class BotSceneTest : public testsupport::GameSceneFixture {
protected:
    BotSceneTest() { engine::PlayerPrefs::SetString("st", testsupport::kHardyStats); }
};

TEST_F(BotSceneTest, NamedBotsStartByTheFireOnTheMeshAndGetToWork) {
    ASSERT_TRUE(StartGame());
    AISpawnManager* spawner = hub->_spawnManager.get();
    ASSERT_NE(spawner, nullptr);
    const int n = static_cast<int>(spawner->activeAIs.size());
    EXPECT_GE(n, 3);
    EXPECT_LE(n, 5);
    CampfireScript* fire = hub->Campfire();
    ASSERT_NE(fire, nullptr);
    std::set<std::string> names;
    for (const auto& ai : spawner->activeAIs) {
        ASSERT_TRUE(ai);
        EXPECT_TRUE(ai->gameObject()->CompareTag("AI"));
        EXPECT_EQ(ai->gameObject()->layer(), 6);
        EXPECT_TRUE(ai->IsAgentValid()) << "placed on the mesh";
        EXPECT_LT(Vector3::Distance(ai->transform()->position(), fire->transform()->position()), 15.0f) << "a second's walk from the fire";
        ASSERT_TRUE(ai->_name);
        EXPECT_FALSE(ai->_name->text().empty());
        names.insert(ai->_name->text());
    }

    std::set<NPCState> seen;
    float walked = 0;
    // 120 rounds of 0.5 s make 60 s of game time. walked adds each bot's straight-line move per
    // round, so 50 is a total for the whole group. before and activeAIs are paired by index, which
    // relies on the list keeping its order during RunFor.
    for (int i = 0; i < 120; ++i) {
        std::vector<Vector3> before;
        for (const auto& ai : spawner->activeAIs) before.push_back(ai->transform()->position());
        RunFor(0.5, 0.05f);
        for (std::size_t k = 0; k < spawner->activeAIs.size(); ++k) {
            PlayerAI* ai = spawner->activeAIs[k].get();
            seen.insert(ai->currentState);
            walked += Vector3::Distance(before[k], ai->transform()->position());
        }
    }
    EXPECT_GT(walked, 50.0f) << "the bots walk the map";
    // States are sampled only at the end of a round, so a short one can be missed; either of the
    // two is enough.
    EXPECT_TRUE(seen.count(NPCState::MoveToTree) || seen.count(NPCState::ChopTree)) << "they go for trees";
    EXPECT_GE(seen.size(), 3u);
}

}  // namespace
