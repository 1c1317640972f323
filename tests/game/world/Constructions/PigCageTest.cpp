/*
 * Runs a pig cage through repeated production days and checks when it keeps its pig and when it
 * brings out a new one. SetUp fills the pig pool and places the cage. The single test then changes
 * the caged pig in four ways, raising one day event too early and one on time after each. The
 * cases share one cage, so each starts with the pig that the previous one left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "game/core/Event/UpdateDay.h"
#include "game/creatures/Enemy/Kinds/Pig.h"
#include "game/world/Constructions/PigCage.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace {

using engine::GameObject;

class PigCageTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override {
        SetUpScene();
        FillPool<Pig>();
        engine::Lifecycle::Batch batch;  // enabled once its id is set, as a template is
        GameObject* go = GameObject::Create("Cage");
        go->transform()->SetPosition({4, 0, 4});
        cage = go->AddComponent<PigCage>();
        cage->craftItemId = ProductID::Pig_Cage;
        // No position is given, so the point lies at the cage's own (4, 0, 4), where the test
        // looks for the pig.
        cage->spawnPoint = GameObject::Create("SpawnPoint", go->transform());
    }
    static void Day(int d) {
        UpdateDay e(d);
        Ostrel::Core::EventManager::Instance().Raise(e);
    }
    PigCage* cage = nullptr;
};

// What becomes of the caged pig before the next production (the row's interval is 2 days).
TEST_F(PigCageTest, ANewPigComesOnlyWhenTheCagedOneIsGoneDeadOrLetOut) {
    struct Case {
        const char* name;
        std::function<void(Enemy&)> meanwhile;
        bool sameBody;  // the pool hands a returned body out again
    };
    const Case cases[] = {
        {"alive in the cage", [](Enemy&) {}, true},
        {"dead, its body still on the map", [](Enemy& p) { p.health = 0; }, false},
        {"taken by a zone", [](Enemy& p) { p.SetInfor(); }, false},
        {"back in its pool", [this](Enemy& p) { gm->objectPool.EnemyReturnPool(EnemyID::Pig, p.gameObject()); }, true},
    };
    // Activation produces the first pig on this day, so the two-day interval counts from here.
    int day = clock->GetDay();
    cage->ActivateItemEffect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy* pig = cage->spawnedEnemy.get();
        ASSERT_NE(pig, nullptr);
        EXPECT_LT(engine::Vector3::Distance(pig->transform()->position(), {4, 0, 4}), 0.01f);
        c.meanwhile(*pig);
        // One day of two: even a dead or missing pig is not replaced yet.
        Day(day + 1);
        EXPECT_EQ(cage->spawnedEnemy.get(), pig) << "the interval has not passed";
        // The day carries over between the cases, because the cage stores the day of its last
        // check. With a start day of 1 the checks fall on days 3, 5, 7 and 9.
        day += 2;
        Day(day);
        Enemy* now = cage->spawnedEnemy.get();
        ASSERT_NE(now, nullptr);
        // A pig that is alive in the cage stays, and one returned to the pool may come out again;
        // both give the same pointer. A dead body or a pig taken out is still in use elsewhere, so
        // the pointer must differ.
        EXPECT_EQ(now == pig, c.sameBody);
        // Whatever happened, a live pig stands caged on the point.
        EXPECT_TRUE(now->gameObject()->activeInHierarchy());
        EXPECT_TRUE(now->isInCage);
        EXPECT_GT(now->health, 0);
        EXPECT_EQ(cage->lastSpawnedDay, day) << "the day of the check counts either way";
    }
}

}  // namespace
