/*
 * Follows a guard zone from the first arrival, which fills enemyList from the pool, through
 * leaving and re-entry, which switch those same creatures off and on. It also covers the ways the
 * dead return: one per cooldown in a normal zone, on re-entry in a custody zone, and by day in an
 * alien zone. Custody zones depend on the day, the held keys and the rescued children as well.
 * Zone settings are written before the player arrives, because the entry is what acts on them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/Event/PlayerRevive.h"
#include "game/core/Event/UpdateDay.h"
#include "game/core/Item/OtherItem.h"
#include "game/creatures/Enemy/Kinds/Wolf.h"
#include "game/creatures/GuardZone/GuardZoneManager.h"
#include "game/creatures/IState/PatrolState.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class GuardZoneTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override {
        SetUpScene();
        FillPool<Wolf>();
        gm->objectPool.Other = {ItemTemplate<OtherItem>("KeyItem", [](OtherItem& o) { o.ItemID = GlobalItemID::Key; })};
        // Equals DayStartCustody in EnterCustodyZone, so custody zones are open unless a test sets
        // an earlier day.
        gm->PlayerProfile()->playerDay = 3;
    }
    int Keys() const {
        int n = 0;
        for (OtherItem* o : engine::FindObjectsOfType<OtherItem>()) n += o->ItemID == GlobalItemID::Key;
        return n;
    }
    // Skips empty references and creatures already dead. The test is for health above zero because
    // a plain hit can leave it negative.
    static void KillAll(GuardZone& z) {
        for (const auto& e : z.enemyList)
            if (e && e->health > 0) e->TakeDamage(10000);
    }
    // Takes a temporary, so tests can write Raise(UpdateDay(5)); inside, the named parameter is an
    // lvalue that can be passed on to the manager.
    static void Raise(Ostrel::Core::GameEvent&& e) { Ostrel::Core::EventManager::Instance().Raise(e); }
    // Two wolves guarding the Dino from day 3, with the player just arrived.
    GuardZone* EnterCustodyZone() {
        GuardZone* zone = MakeZone(Vector3(0, 0, 0), {EnemyID::Wolf, EnemyID::Wolf});
        zone->Custody = true;
        zone->DayStartCustody = 3;
        zone->targetCustody = KidType::Dino;
        Step();
        Arrive(*zone);
        return zone;
    }
};

TEST_F(GuardZoneTest, TheFirstEntrySpawnsFromThePoolAndLaterEntriesSwitchTheSameCreaturesOn) {
    GuardZone* zone = MakeZone(Vector3(10, 0, 10), {EnemyID::Wolf, EnemyID::Wolf, EnemyID::Bear});
    Step();
    Arrive(*zone);
    ASSERT_EQ(zone->enemyList.size(), 3u);
    for (const auto& e : zone->enemyList) {
        EXPECT_EQ(e->guardZone.get(), zone);
        EXPECT_TRUE(e->states().IsCurrent<PatrolState>());
        // The creature's own y is used for the centre, so only the flat distance counts: 15 m plus
        // a little rounding room.
        EXPECT_LE(Vector3::Distance(e->transform()->position(), Vector3(10, e->transform()->position().y, 10)), 15.01f);
        EXPECT_TRUE(e->_agent->avoidancePriority() >= 0 && e->_agent->avoidancePriority() <= 99);
    }
    EXPECT_TRUE(zone->sensor->PlayerChecked);
    EXPECT_TRUE(zone->enemyList[0]->IsPlayerInGuardZone());
    // A copy of the references, compared after the re-entry to prove that no creature was
    // replaced.
    const std::vector<engine::Ref<Enemy>> first = zone->enemyList;
    Leave(*zone);
    EXPECT_EQ(ActiveCount(*zone), 0);
    EXPECT_FALSE(zone->sensor->PlayerChecked);
    // Damaged while switched off, so the full health checked below can only come from being set up
    // again.
    zone->enemyList[0]->health = 1;
    Arrive(*zone);
    EXPECT_EQ(zone->enemyList, first) << "no new objects";
    EXPECT_EQ(ActiveCount(*zone), 3);
    EXPECT_FLOAT_EQ(zone->enemyList[0]->health, zone->enemyList[0]->maxHealth) << "set up again";
}

TEST_F(GuardZoneTest, ADeadZoneCreatureIsNeverHandedOutByThePool) {
    GuardZone* zone = MakeZone(Vector3(0, 0, 0), {EnemyID::Wolf});
    Step();
    Arrive(*zone);
    Enemy* wolf = zone->enemyList[0].get();
    wolf->TakeDamage(1000);
    EXPECT_FALSE(wolf->gameObject()->activeSelf());
    // The dead wolf is inactive, just like a free pool object, yet it still belongs to the zone.
    // Handing it out would let two owners use one creature.
    GameObject* other = gm->objectPool.GetEnemy(EnemyID::Wolf, Vector3(5, 0, 5));
    EXPECT_NE(other, wolf->gameObject());
    EXPECT_FALSE(wolf->gameObject()->activeSelf());
}

TEST_F(GuardZoneTest, ANormalZoneBringsOneDeadCreatureBackPerCooldownWhileThePlayerIsNear) {
    GuardZone* zone = MakeZone(Vector3(0, 0, 0), {EnemyID::Wolf, EnemyID::Wolf, EnemyID::Wolf});
    Step();
    Arrive(*zone);
    KillAll(*zone);
    EXPECT_EQ(ActiveCount(*zone), 0);
    // All three died together, and the checks at 9.8 s and 10.1 s bracket a ten-second cooldown
    // that brings back just one of them.
    RunFor(9.8);
    EXPECT_EQ(ActiveCount(*zone), 0);
    RunFor(0.3);
    EXPECT_EQ(ActiveCount(*zone), 1);
    EXPECT_GT(zone->enemyList[0]->health, 0);
    // Six seconds of the next cooldown are used up before the exit. Had they been kept, the second
    // wolf would return after only four more seconds, inside the 9.8 s run below.
    RunFor(6);
    zone->OnTriggerExit(playerCollider);  // out of the zone's own sphere: the count starts over
    EXPECT_FLOAT_EQ(zone->respawnTimer, 0);
    RunFor(9.8);
    EXPECT_EQ(ActiveCount(*zone), 1);
    RunFor(0.3);
    EXPECT_EQ(ActiveCount(*zone), 2);
}

TEST_F(GuardZoneTest, ACustodyZoneFollowsItsDayItsKeyAndItsChild) {
    struct Case {
        const char* name;
        int day, keys;
        bool rescued;
        bool spawns, zoneStays;
    };
    const Case cases[] = {
        {"before its day the entry does nothing", 2, 0, false, false, true},
        {"on its day, no key, child missing", 3, 0, false, true, true},
        {"a key held: the zone goes for good", 3, 1, false, false, false},
        {"the child rescued: nothing to guard", 3, 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm->PlayerProfile()->playerDay = c.day;
        controller->KeyNumber = c.keys;
        // The rescued list outlives each case, so it is emptied before the case's own child is
        // added.
        kids->_rescuedKids.clear();
        if (c.rescued) kids->_rescuedKids.push_back(static_cast<int>(KidType::Dino));
        GuardZone* zone = EnterCustodyZone();
        EXPECT_EQ(!zone->enemyList.empty(), c.spawns);
        EXPECT_EQ(zone->gameObject()->activeSelf(), c.zoneStays);
        EXPECT_TRUE(zone->sensor->PlayerChecked) << "the entry is remembered either way";
        // Tick may be missing; where a creature has one, a custody zone must show it.
        for (const auto& e : zone->enemyList) EXPECT_TRUE(e->Tick == nullptr || e->Tick->activeSelf());
        // Each case builds its zone at the same place, so the old one is destroyed and a step
        // passes before the next.
        engine::GameObject::Destroy(zone->gameObject());
        Step();
    }
}

TEST_F(GuardZoneTest, ACustodyZoneDropsOneKeyPerClearingAndAgainAfterReentry) {
    GuardZone* zone = EnterCustodyZone();
    zone->enemyList[0]->TakeDamage(1000);
    // One guard still lives; only the last death of the clearing drops the key.
    EXPECT_EQ(Keys(), 0);
    zone->enemyList[1]->TakeDamage(1000);
    EXPECT_EQ(Keys(), 1);
    Leave(*zone);
    Arrive(*zone);  // the key is still on the ground: the player holds none
    EXPECT_EQ(ActiveCount(*zone), 2);
    KillAll(*zone);
    // The first key still lies on the ground, so a second clearing makes two.
    EXPECT_EQ(Keys(), 2);
}

TEST_F(GuardZoneTest, AnAlienZoneComesBackOnlyFromItsRespawnDay) {
    GuardZone* zone = MakeZone(Vector3(0, 0, 0), {EnemyID::Wolf});
    zone->gameObject()->SetActive(false);  // an alien zone listens to the days from its enable
    zone->AlienGroup = true;
    zone->daysToRespawn = 2;
    zone->gameObject()->SetActive(true);
    Step();
    Raise(UpdateDay(5));
    EXPECT_EQ(zone->currentDay, 5);
    zone->SpawnEnemy(true);  // its alien group lands it
    // The sensor is set by hand because no player walks in here.
    zone->sensor->PlayerChecked = true;
    KillAll(*zone);
    // Killed on day 5 with daysToRespawn 2: 5 + 2 = 7, so day 6 brings nothing and day 7 brings
    // the wolf.
    EXPECT_EQ(zone->respawnDay, 7);
    Raise(UpdateDay(6));
    EXPECT_EQ(ActiveCount(*zone), 0);
    Raise(UpdateDay(7));
    EXPECT_EQ(ActiveCount(*zone), 1);
}

TEST_F(GuardZoneTest, AReviveAwayFromTheZoneSwitchesItOffThreeSecondsLater) {
    GuardZone* zone = MakeZone(Vector3(0, 0, 0), {EnemyID::Wolf});
    Step();
    Arrive(*zone);
    zone->sensor->PlayerChecked = false;  // the player came back elsewhere
    Raise(PlayerRevive());
    // Checks at 2.9 s and 3.1 s bracket the three-second delay. The sensor was cleared before the
    // revive, so the zone takes the player to be elsewhere.
    RunFor(2.9);
    EXPECT_EQ(ActiveCount(*zone), 1);
    RunFor(0.2);
    EXPECT_EQ(ActiveCount(*zone), 0);
}

TEST_F(GuardZoneTest, AVanishedCreatureIsSkipped) {
    GuardZone* zone = MakeZone(Vector3(0, 0, 0), {EnemyID::Wolf, EnemyID::Wolf});
    Step();
    Arrive(*zone);
    Leave(*zone);
    // The list keeps a slot whose reference is now empty; both the re-entry and the respawn have
    // to step over it.
    engine::GameObject::Destroy(zone->enemyList[0]->gameObject());
    Step();
    Arrive(*zone);
    EXPECT_EQ(ActiveCount(*zone), 1);
    KillAll(*zone);
    RunFor(10.1);
    // After the cooldown the one remaining wolf is back, so the empty slot, first in the list, did
    // not use up the respawn.
    EXPECT_EQ(ActiveCount(*zone), 1);
}

TEST_F(GuardZoneTest, TheManagerGroupsZonesByLevel) {
    GuardZone* a = MakeZone(Vector3(0, 0, 0), {});
    GuardZone* b = MakeZone(Vector3(0, 0, 0), {});
    GuardZone* c = MakeZone(Vector3(0, 0, 0), {});
    a->_LvCampFire = LevelCampfire::Level_2;
    b->_LvCampFire = LevelCampfire::Level_2;
    c->_LvCampFire = LevelCampfire::None;
    auto* m = engine::GameObject::Create("Zones")->AddComponent<GuardZoneManager>();
    // The zone with level None is counted too, although it does not belong in Lv_2.
    EXPECT_EQ(m->CollectZones(), 3);
    EXPECT_EQ(m->Lv_2.size(), 2u);
    // The table holds a pointer to the manager's own list, not a copy, so a later change to Lv_2
    // shows in both.
    EXPECT_EQ(m->_guardLevels.at(2), &m->Lv_2);
}

}  // namespace
