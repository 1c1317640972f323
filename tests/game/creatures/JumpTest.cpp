/*
 * Sends an enemy over an off-mesh link and checks who controls its transform meanwhile. ReachLink
 * walks the agent to the link, Jump takes position and rotation away from it for the arc, and the
 * landing gives them back. The second test cuts the arc short by switching the creature off, then
 * expects a new life to be able to jump again.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshSourceGeometry.h"
#include "engine/navigation/OffMeshLink.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Two ledges with a 3 m gap bridged by a jump link; the far one is 1 m higher.
class JumpTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override {
        SetUpScene();
        FillPool<Enemy>();  // no states: the test drives the agent
        // The box is 0.2 thick and centred 0.1 below the wanted surface: for top = 1 it reaches
        // from 0.8 to 1.0. A width of 9 around x = -6 and 6 leaves the gap from -1.5 to 1.5.
        auto ledge = [](const Vector3& centre, float top) {
            auto* g = GameObject::Create("Ledge");
            g->transform()->SetPosition(Vector3(centre.x, top - 0.1f, centre.z));
            g->AddComponent<engine::NavMeshSourceGeometry>()->SetBox(Vector3::zero(), Vector3(9, 0.2f, 6));
        };
        ledge(Vector3(-6, 0, 0), 0);
        ledge(Vector3(6, 0, 0), 1);
        auto* link = GameObject::Create("Jump")->AddComponent<engine::OffMeshLink>();
        // Both ends lie 0.3 m inside their ledges, so they rest on walkable ground and not on the
        // edge.
        link->SetStart({-1.8f, 0, 0});
        link->SetEnd({1.8f, 1, 0});
        link->SetRadius(0.6f);
        // The bake comes after the ledges and the link, and before the enemy's agent is placed on
        // the result.
        ASSERT_TRUE(engine::NavMesh::Build({}));
        enemy = gm->objectPool.GetEnemy(EnemyID::Wolf, Vector3(-8, 0, 0))->GetComponent<Enemy>();
        enemy->SetInfor();
        Step();
    }
    // Steps until the agent stands on the link, but at most 600 times, so a broken path fails the
    // test and does not hang it.
    bool ReachLink() {
        if (!enemy->_agent->SetDestination({8, 1, 0})) return false;
        for (int i = 0; i < 600 && !enemy->_agent->isOnOffMeshLink(); ++i) Step();
        return enemy->_agent->isOnOffMeshLink();
    }
    Enemy* enemy = nullptr;
};

TEST_F(JumpTest, AJumpArcsOverTheLinkAndHandsTheAgentBack) {
    ASSERT_TRUE(ReachLink());
    const Vector3 start = enemy->transform()->position();
    enemy->Jump();
    EXPECT_TRUE(enemy->_isJumping);
    EXPECT_FALSE(enemy->_agent->updatePosition());
    EXPECT_FALSE(enemy->_agent->updateRotation());
    EXPECT_GT(enemy->transform()->forward().x, 0.99f) << "faces the far end";
    // About halfway through: the body must be well above its start. At 0.6 s in total the jump
    // must be over.
    RunFor(0.25);
    EXPECT_GT(enemy->transform()->position().y, start.y + 1.5f) << "the arc's top";
    RunFor(0.35);
    EXPECT_FALSE(enemy->_isJumping);
    EXPECT_TRUE(enemy->_agent->updatePosition());
    EXPECT_FALSE(enemy->_agent->isOnOffMeshLink());
    EXPECT_GT(enemy->transform()->position().x, 1.0f);
    RunFor(3);
    // No new destination was set after the landing, so the agent must have kept its old one at x =
    // 8.
    EXPECT_NEAR(enemy->transform()->position().x, 8, 0.6f) << "on along its path";
}

TEST_F(JumpTest, ACreatureSwitchedOffMidJumpJumpsAgainInItsNextLife) {
    ASSERT_TRUE(ReachLink());
    enemy->Jump();
    RunFor(0.2);
    ASSERT_TRUE(enemy->_isJumping);
    enemy->gameObject()->SetActive(false);  // its zone went to sleep, or it went back to its pool
    Step();
    enemy->gameObject()->SetActive(true);
    enemy->SetInfor();
    // Back to the first ledge, since ReachLink needs the link to lie ahead again.
    enemy->_agent->Warp(Vector3(-8, 0, 0));
    Step();
    EXPECT_FALSE(enemy->_isJumping);
    EXPECT_TRUE(enemy->_agent->updatePosition());
    ASSERT_TRUE(ReachLink());
    enemy->Jump();
    EXPECT_TRUE(enemy->_isJumping);
    // Long enough for a whole jump. A tween or flag left from the cut-off one would spoil this
    // landing.
    RunFor(0.7);
    EXPECT_FALSE(enemy->_isJumping);
    EXPECT_GT(enemy->transform()->position().x, 1.0f);
}

}  // namespace
