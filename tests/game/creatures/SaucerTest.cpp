// The saucer groups: which loads show a group, how long it stays, and its zone's respawn day.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/Event/UpdateDay.h"
#include "game/creatures/Alien/AlienGroupController.h"
#include "game/creatures/Alien/UFOAnimation.h"
#include "game/creatures/Alien/UFOSpawnController.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Builds a controller with two saucer groups, moves the day by raising the day event, and reads
// which groups are active. The special event rows set up here decide the expected days in both
// tests.
class SaucerTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override {
        SetUpScene(120);
        FillPool<Enemy>("Alien");
        gm->data.rawDaySpecialEventData.rawDaySpecialEvents = {
            {12, SpecialEvent::AlienInvasion, -1, 1},
            {12, SpecialEvent::AlienInvasion, -1, 1},  // the same group again
            {14, SpecialEvent::CultistAttack, 1, 0},
            {30, SpecialEvent::AlienInvasion, -1, 7},  // no such group
        };
    }
    // The controller with two groups as its children, as the clock leaves it on day `day`.
    UFOSpawnController* Build(int day) {
        // Set before the controller exists, so whatever it reads from the profile while being
        // created is already the wanted day.
        gm->PlayerProfile()->playerDay = day;
        auto* ufo = GameObject::Create("Saucers")->AddComponent<UFOSpawnController>();
        for (int i = 0; i < 2; ++i) {
            GameObject* go = GameObject::Create("Group", ufo->transform());
            go->transform()->SetPosition(Vector3(20.0f * static_cast<float>(i + 1), 0, 20));
            auto* g = go->AddComponent<AlienGroupController>();
            // Sibling indexes 0 and 1 become group IDs 1 and 2, the numbers that the event rows
            // name.
            g->groupID = go->transform()->GetSiblingIndex() + 1;
            g->ufoAnimation = GameObject::Create("Saucer", go->transform())->AddComponent<UFOAnimation>();
            g->ufoAnimation->transform()->SetLocalPosition(Vector3(0, 12, 0));
            GuardZone* zone = MakeZone(go->transform()->position(), {EnemyID::Alien, EnemyID::Alien});
            zone->transform()->SetParent(go->transform(), true);
            zone->AlienGroup = true;
            // Gives the respawn day checked below: killed on day 12, back from 12 + 3 = 15.
            zone->daysToRespawn = 3;
            g->enemyZone = zone;
            ufo->alienGroups.emplace_back(g);
        }
        // Raised last, once both groups are in the controller's list.
        Day(ufo, day);
        return ufo;
    }
    // The profile changes before the event is raised, so a handler sees the same day in both.
    void Day(UFOSpawnController* ufo, int day) {
        gm->PlayerProfile()->playerDay = day;
        UpdateDay e(day);
        Ostrel::Core::EventManager::Instance().Raise(e);
    }
    // IDs start at 1 and the list at 0. Only 1 and 2 are valid, as there is no range check.
    static bool Present(const UFOSpawnController* ufo, int id) {
        return ufo->alienGroups[static_cast<std::size_t>(id - 1)]->gameObject()->activeSelf();
    }
};

TEST_F(SaucerTest, AGroupShowsFromItsInvasionDayForTenDays) {
    // The row is for day 12, so a load shows the group on days 13 to 22. On day 12 itself Init
    // leaves it hidden, because SpawnUFOAfterCutscene brings it that day. Day 23 is eleven days
    // after the row and past the stay.
    for (auto [load, shown] : std::vector<std::pair<int, bool>>{{11, false}, {12, false}, {13, true}, {22, true}, {23, false}}) {
        SCOPED_TRACE(load);
        UFOSpawnController* ufo = Build(load);
        ufo->Init();
        EXPECT_EQ(Present(ufo, 1), shown);
        EXPECT_FALSE(Present(ufo, 2));
        EXPECT_EQ(ufo->alienEventTrackers.size(), shown ? 1u : 0u) << "the repeated row adds nothing";
        // The event manager is shared, so this controller is removed before the next case raises
        // its own day.
        GameObject::Destroy(ufo->gameObject());
        Step();
    }
}

TEST_F(SaucerTest, TheCutsceneBringsTodaysGroupUntilTheChangeToItsEleventhDay) {
    UFOSpawnController* ufo = Build(12);
    ufo->Init();
    ufo->Init();  // once only
    gm->GetAllDataOfSpecificSpecialEvent(SpecialEvent::CultistAttack);
    // Three invasion rows, for days 12, 12 and 30. A second Init that added them again would give
    // 6, and a list shared with the query above would hold the cultist row instead.
    ASSERT_EQ(ufo->daysWithAlienEvent.size(), 3u) << "its own copy of the rows";
    ufo->SpawnUFOAfterCutscene();
    ASSERT_TRUE(Present(ufo, 1));
    GuardZone* zone = ufo->alienGroups[0]->enemyZone.get();
    // Two is the number of aliens that Build lists for each zone.
    EXPECT_EQ(ActiveCount(*zone), 2) << "landed wherever the player is";
    UFOAnimation* saucer = ufo->alienGroups[0]->ufoAnimation.get();
    EXPECT_TRUE(saucer->ufoAnimation_Bounce.IsActive());
    EXPECT_TRUE(saucer->ufoAnimation_Rotate.IsActive());
    RunFor(0.5);
    // The saucer rests at a local height of 12, so half a second of bounce must have lifted it by
    // more than 0.5.
    EXPECT_GT(saucer->transform()->localPosition().y, 12.5f);

    // All its aliens killed on arrival day: they may come back from day 15 on.
    for (const auto& e : zone->enemyList) e->TakeDamage(100000);
    EXPECT_EQ(zone->respawnDay, 15);

    // The last day of the stay. The change to day 23 hides the group, stops its bounce and drops
    // its tracker.
    Day(ufo, 22);
    EXPECT_TRUE(Present(ufo, 1));
    Day(ufo, 23);
    EXPECT_FALSE(Present(ufo, 1));
    EXPECT_FALSE(saucer->ufoAnimation_Bounce.IsActive());
    EXPECT_TRUE(ufo->alienEventTrackers.empty());

    // The row for day 30 names group 7 while Build made only 1 and 2, so no tracker may be added.
    Day(ufo, 30);
    ufo->SpawnUFOAfterCutscene();  // its group does not exist
    EXPECT_TRUE(ufo->alienEventTrackers.empty());
}

}  // namespace
