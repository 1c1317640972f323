/*
 * Sends pairs of agents at each other and measures how far each leaves the straight line, which
 * shows whose priority and avoidance type made it yield. Each case spawns a new pair on the shared
 * floor, records the largest sideways offset over the whole walk, and removes both before the
 * next. A last test checks the range of the priority value.
 */
#include <algorithm>
#include <cmath>

#include "engine/navigation/NavMeshAgent.h"
#include "tests/engine/navigation/NavTestSupport.h"

namespace navtest {
namespace {

using engine::ObstacleAvoidanceType;

class NavMeshAvoidanceTest : public NavTest {
protected:
    void SetUp() override {
        // Leaves 6 m of floor on either side of the line z = 0, room enough to step aside.
        Floor(Vector3::zero(), 30, 12);
        ASSERT_TRUE(BuildMesh());
    }
};

// Two agents walk head-on along z = 0; how far each strays from that line shows who gave way.
TEST_F(NavMeshAvoidanceTest, OnlyTheLessImportantAgentGivesWay) {
    struct Case {
        const char* what;
        // The lower number is the more important: 0 against 99 makes the second agent yield.
        int priorityA, priorityB;
        ObstacleAvoidanceType typeB;
        bool aStrays, bStrays;
    };
    const Case cases[] = {
        {"A important", 0, 99, ObstacleAvoidanceType::HighQualityObstacleAvoidance, false, true},
        {"B important", 99, 0, ObstacleAvoidanceType::HighQualityObstacleAvoidance, true, false},
        {"equal: both give way", 50, 50, ObstacleAvoidanceType::HighQualityObstacleAvoidance, true, true},
        {"B avoids nothing", 0, 99, ObstacleAvoidanceType::NoObstacleAvoidance, false, false},
        {"B avoids nothing, is still avoided", 99, 0, ObstacleAvoidanceType::NoObstacleAvoidance, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshAgent* a = Agent({-10, 0, 0}, "A");
        NavMeshAgent* b = Agent({10, 0, 0}, "B");
        a->SetAvoidancePriority(c.priorityA);
        b->SetAvoidancePriority(c.priorityB);
        b->SetObstacleAvoidanceType(c.typeB);
        ASSERT_TRUE(a->SetDestination({10, 0, 0}));
        ASSERT_TRUE(b->SetDestination({-10, 0, 0}));
        float strayA = 0, strayB = 0;
        // Eight seconds for a 20 m walk, detour included. The largest offset is kept because an
        // agent is back near the line by the time it arrives.
        for (int i = 0; i < 60 * 8; ++i) {
            Step();
            strayA = std::max(strayA, std::fabs(a->transform()->position().z));
            strayB = std::max(strayB, std::fabs(b->transform()->position().z));
        }
        EXPECT_EQ(strayA > 0.3f, c.aStrays) << strayA;
        EXPECT_EQ(strayB > 0.3f, c.bStrays) << strayB;
        // An agent that should not yield must stay within 1 cm, so a drift between 0.01 and 0.3
        // fails too.
        if (!c.aStrays) {
            EXPECT_LT(strayA, 0.01f) << "keeps a straight line";
        }
        if (!c.bStrays) {
            EXPECT_LT(strayB, 0.01f);
        }
        EXPECT_LT(Flat(a->transform()->position(), {10, 0, 0}), 0.2f) << "still arrives";
        EXPECT_LT(Flat(b->transform()->position(), {-10, 0, 0}), 0.2f);
        engine::Object::DestroyImmediate(a->gameObject());
        engine::Object::DestroyImmediate(b->gameObject());
    }
}

TEST_F(NavMeshAvoidanceTest, PriorityIsClamped) {
    NavMeshAgent* a = Agent({0, 0, 0});
    // Values outside 0..99 go to the nearer end: -5 becomes 0, 150 becomes 99.
    for (auto [in, out] : {std::pair{-5, 0}, {0, 0}, {42, 42}, {99, 99}, {150, 99}}) {
        a->SetAvoidancePriority(in);
        EXPECT_EQ(a->avoidancePriority(), out) << in;
    }
}

}  // namespace
}  // namespace navtest
