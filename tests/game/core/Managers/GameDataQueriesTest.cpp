/*
 * Checks the manager's lookups over its data tables, and the drops and rewards it spawns from
 * them. Each test writes its own rows into gm->data, calls a query and compares the answer,
 * including the fallback for absent rows. Where a result is random, the test seeds the generator,
 * repeats the expected draws itself, seeds again with the same number and then calls the manager,
 * so both sides must draw the same values in the same order. A derived fixture adds a controller
 * and a player for queries that depend on the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/Fuel.h"
#include "game/core/Item/OtherItem.h"
#include "tests/game/core/GameCoreFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Tarnwick::GameManager;

class GameDataQueriesTest : public coretest::GameCoreTest {
protected:
    GameDataQueriesTest() {
        gm = MakeGameManager();
        MakePoolManager();
        auto& pool = gm->objectPool;
        // These three are the fuels the pool can supply. GasCan has no template, and the reward
        // warning test depends on that.
        for (FuelID id : {FuelID::Log, FuelID::OldChair, FuelID::Coal})
            pool.Fuel.push_back(ItemTemplate<Fuel>("Fuel_" + ToString(id), [id](Fuel& f) { f.fuelID = id; }));
        pool.Other.push_back(ItemTemplate<OtherItem>("Key", [](OtherItem& o) { o.ItemID = GlobalItemID::Key; }));
    }
    // Active fuel items in the scene, by id.
    std::multiset<FuelID> FuelsInWorld() const {
        // A multiset keeps duplicates, so an item dropped twice would fail the comparison.
        std::multiset<FuelID> out;
        for (Fuel* f : engine::FindObjectsOfType<Fuel>()) out.insert(f->fuelID);
        return out;
    }
    GameManager* gm = nullptr;
};

TEST_F(GameDataQueriesTest, DropsEveryRowWhoseRateReachesTheRoll) {
    auto& rows = gm->data.rawDropRateData.rawDropRates;
    rows = {{EnemyID::Wolf, GlobalItemID::Log, ItemType::Fuel, 100},
            {EnemyID::Wolf, GlobalItemID::OldChair, ItemType::Fuel, 50},
            {EnemyID::Bear, GlobalItemID::Log, ItemType::Fuel, 100},
            {EnemyID::Wolf, GlobalItemID::Coal, ItemType::Fuel, 10}};
    struct Case {
        int roll;
        std::multiset<FuelID> dropped;
    };
    // A row drops when its rate is at least the roll. At 50 the OldChair row with rate 50 still
    // drops while Coal with 10 does not; at 99 only the Log row with 100 is left. The Bear row
    // must not add a second Log in any case.
    const Case cases[] = {
        {99, {FuelID::Log}},
        {50, {FuelID::Log, FuelID::OldChair}},
        {0, {FuelID::Log, FuelID::OldChair, FuelID::Coal}},
    };
    for (const auto& c : cases) {
        // Sends the previous case's drops back to the pool so that they are not counted again.
        for (Fuel* f : engine::FindObjectsOfType<Fuel>()) f->ItemReturnPool();
        engine::Random::InitState(42);
        gm->GetDropItem(EnemyID::Wolf, c.roll, Vector3(0, 1.5f, 0));
        EXPECT_EQ(FuelsInWorld(), c.dropped) << "roll " << c.roll;
    }
}

TEST_F(GameDataQueriesTest, DropsLandNearTheEnemyFromSeededDraws) {
    gm->data.rawDropRateData.rawDropRates = {{EnemyID::Pig, GlobalItemID::Log, ItemType::Fuel, 100}};
    engine::Random::InitState(7);
    float dx = engine::Random::Range(-0.5f, 0.5f);
    float dz = engine::Random::Range(-0.5f, 0.5f);
    // Rewinds the generator so that GetDropItem sees the same two numbers just drawn for dx and
    // dz.
    engine::Random::InitState(7);
    gm->GetDropItem(EnemyID::Pig, 3, Vector3(10, 2, 10));
    auto fuels = engine::FindObjectsOfType<Fuel>();
    ASSERT_EQ(fuels.size(), 1u);
    // The jitter applies to x and z only; the height stays at the 2 that was passed in.
    EXPECT_EQ(fuels[0]->transform()->position(), Vector3(10 + dx, 2, 10 + dz));
}

// Each dropped row draws, in order: dx, dz, rx, rz, the strength and three torque values.
TEST_F(GameDataQueriesTest, EachDropDrawsItsJitterPushAndTorqueInOrder) {
    gm->data.rawDropRateData.rawDropRates = {{EnemyID::Bear, GlobalItemID::Log, ItemType::Fuel, 100},
                                             {EnemyID::Bear, GlobalItemID::Coal, ItemType::Fuel, 100}};
    const Vector3 at(4, 1, -2);
    // Holds the draws that can be checked afterwards; the torque values are not kept.
    struct Draws {
        float dx, dz, rx, rz, strength;
    };
    engine::Random::InitState(11);
    std::vector<Draws> expected;
    for (int row = 0; row < 2; ++row) {
        Draws d{};
        d.dx = engine::Random::Range(-0.5f, 0.5f);
        d.dz = engine::Random::Range(-0.5f, 0.5f);
        d.rx = engine::Random::Range(-1.0f, 1.0f);
        d.rz = engine::Random::Range(-1.0f, 1.0f);
        d.strength = engine::Random::Range(3.0f, 6.0f);
        // The three torque values are thrown away but still have to be drawn. Each row uses eight
        // numbers, so without this loop the Coal row would start at the sixth number instead of
        // the ninth.
        for (int axis = 0; axis < 3; ++axis) engine::Random::Range(-100.0f, 100.0f);
        expected.push_back(d);
    }
    engine::Random::InitState(11);
    gm->GetDropItem(EnemyID::Bear, 0, at);
    std::map<FuelID, Fuel*> dropped;
    for (Fuel* f : engine::FindObjectsOfType<Fuel>()) dropped[f->fuelID] = f;
    ASSERT_EQ(dropped.size(), 2u);
    // Rows are handled in table order, so the first set of draws belongs to Log and the second to
    // Coal.
    const std::pair<FuelID, Draws> cases[] = {{FuelID::Log, expected[0]}, {FuelID::Coal, expected[1]}};
    for (const auto& [id, d] : cases) {
        Fuel* f = dropped[id];
        EXPECT_EQ(f->transform()->position(), at + Vector3(d.dx, 0, d.dz)) << ToString(id);
        // The direction always has an upward part of 1 before it is normalized, so its length is
        // never zero and the strength alone sets the speed.
        Vector3 push = Vector3(d.rx, 1, d.rz).normalized() * d.strength;
        Vector3 v = f->itemRb->velocity();
        // Only the horizontal parts are compared, with a small tolerance; the vertical speed is
        // left unchecked.
        EXPECT_NEAR(v.x, push.x, 1e-3f) << ToString(id);
        EXPECT_NEAR(v.z, push.z, 1e-3f) << ToString(id);
    }
}

TEST_F(GameDataQueriesTest, ChestRewardLookups) {
    gm->data.rawChestRewardsData.rawChestRewardss = {
        {ChestType::Common, 3, ItemType::Fuel, GlobalItemID::Log, 0, 0, 40},
        {ChestType::Common, 3, ItemType::Fuel, GlobalItemID::Coal, 0, 30, 99},
    };
    EXPECT_EQ(gm->GetItemIdBasedOnRate(ChestType::Common, 35), GlobalItemID::Coal);  // overlap: the later row
    EXPECT_EQ(gm->GetItemIdBasedOnRate(ChestType::Common, 10), GlobalItemID::Log);
    // The highest range ends at 99, so 100 matches no row.
    EXPECT_EQ(gm->GetItemIdBasedOnRate(ChestType::Common, 100), GlobalItemID::None);
    // The bounds span both rows, 0 from the first and 99 from the second. A chest type without
    // rows gives 0 and 0 here, but -1 from the quantity lookup below.
    EXPECT_EQ(gm->GetChestMinMaxRate(ChestType::Common), (std::array<int, 2>{0, 99}));
    EXPECT_EQ(gm->GetChestMinMaxRate(ChestType::Legend), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(gm->GetChestMaxItemRewardQuantity(ChestType::Common), 3);
    EXPECT_EQ(gm->GetChestMaxItemRewardQuantity(ChestType::Legend), -1);
}

TEST_F(GameDataQueriesTest, WeaponClassification) {
    gm->data.rawWeaponData.rawWPs = {{WeaponID::Axe_1, 1, 10, 0, 2, 0, 0}, {WeaponID::Shield_1, 1, 0, 20, 0, 0, 0}};
    EXPECT_TRUE(gm->itemIsAxe(WeaponID::Axe_1));
    EXPECT_FALSE(gm->itemIsShield(WeaponID::Axe_1));
    EXPECT_TRUE(gm->itemIsShield(GlobalItemID::Shield_1));
    EXPECT_FALSE(gm->itemIsAxe(WeaponID::None));
    EXPECT_FALSE(gm->itemIsAxe(GlobalItemID::Log)) << "not a weapon";
    // Clears earlier messages so that the error found below must come from the Spear lookup.
    logs.Clear();
    EXPECT_FALSE(gm->itemIsShield(WeaponID::Spear)) << "no row";
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "no weapon row for Spear"));
    EXPECT_TRUE(GameManager::isGun(GlobalItemID::CrossBow));
    EXPECT_FALSE(GameManager::isGun(GlobalItemID::Revolver_Ammo));
    EXPECT_TRUE(GameManager::ItemInBagPanel(GlobalItemID::Torch));
    EXPECT_FALSE(GameManager::ItemInBagPanel(GlobalItemID::Log));
}

TEST_F(GameDataQueriesTest, RequiredRowsAnswerZeroAndAnErrorWhenMissing) {
    // The label does double duty: it names the case in a failure and is also the text that the
    // logged error must contain.
    struct Case {
        const char* what;
        std::function<int()> query;
    };
    const Case cases[] = {
        {"fuel row", [&] { return gm->GetHeatAmount(FuelID::GasCan); }},
        {"experience row", [&] { return gm->GetRawExp(EventExpID::Kill_Bear); }},
        {"level row", [&] { return gm->GetRawLevel(101); }},
        {"bot weapon row", [&] { return gm->GetWPRank(WeaponID::Glaive); }},
        {"tree rate row", [&] { return gm->TreeRate(9); }},
        {"bush rate row", [&] { return gm->BushRate(9); }},
        {"ammunition pack row", [&] { return gm->GetAmmoAmount(GlobalItemID::RayGun); }},
    };
    for (const auto& c : cases) {
        // Without this, a message left by an earlier case could satisfy the check.
        logs.Clear();
        EXPECT_EQ(c.query(), 0) << c.what;
        EXPECT_TRUE(logs.Contains(engine::LogType::Error, c.what)) << c.what;
    }
    // This lookup returns a pointer, so a missing row shows up as null and callers have to test
    // for it.
    EXPECT_EQ(gm->GetTreeData(TreeSize::Small_Tree), nullptr);
}

TEST_F(GameDataQueriesTest, AddAmmoSetsThePackAndKeepsRoundsWithoutARow) {
    auto& ammo = gm->PlayerProfile()->ammoProfile;
    gm->data.rawAmmoPackData.rawAmmoPacks = {{GlobalItemID::Revolver, 12}};
    ammo.SetAmmo(AmmoType::Revolver_Ammo, 30);
    gm->AddAmmo(GlobalItemID::Revolver);
    // The pack size replaces the count: 30 rounds become 12, not 42.
    EXPECT_EQ(ammo.GetAmmo(AmmoType::Revolver_Ammo), 12);
    ammo.SetAmmo(AmmoType::Shotgun_Ammo, 30);
    // No pack row exists for this weapon, so the 30 rounds must survive rather than be set to 0.
    gm->AddAmmo(GlobalItemID::ShotGun);
    EXPECT_EQ(ammo.GetAmmo(AmmoType::Shotgun_Ammo), 30);
}

TEST_F(GameDataQueriesTest, AmmoCrateLists) {
    gm->data.rawAmmoCrateData.rawAmmoCrates = {
        {AmmoType::Shotgun_Ammo, ItemType::Trading, GlobalItemID::Bolt, 2, 8},
        {AmmoType::Revolver_Ammo, ItemType::Trading, GlobalItemID::Bolt, 1, 12},
        {AmmoType::Shotgun_Ammo, ItemType::Trading, GlobalItemID::SheetMetal, 3, 99},
    };
    // Shotgun_Ammo has two rows but is listed once, at the place where it first appears.
    EXPECT_EQ(gm->GetAmmoTypes(), (std::vector<AmmoType>{AmmoType::Shotgun_Ammo, AmmoType::Revolver_Ammo}));
    // The weapon id is matched to its ammo type, and the first of the two shotgun rows decides: 8,
    // not 99.
    EXPECT_EQ(gm->GetAmmoIncrementAmount(GlobalItemID::ShotGun), 8);
    EXPECT_EQ(gm->GetAmmoIncrementAmount(GlobalItemID::Log), 0);
    // The cost, unlike the increment, gathers every row of the type, so both materials appear.
    EXPECT_EQ(gm->GetAmmoCost(AmmoType::Shotgun_Ammo),
              (std::map<GlobalItemID, int>{{GlobalItemID::Bolt, 2}, {GlobalItemID::SheetMetal, 3}}));
}

TEST_F(GameDataQueriesTest, Random3BuffsTakesOneRowPerType) {
    // Only two types exist here, so the call returns two buffs instead of three. The Hp row worth
    // 20 has weight 0, which leaves 10 as the only possible Hp value.
    gm->data.rawLvBuffData.rawLvBuffs = {{BuffStatsType::Atk, 1, 5}, {BuffStatsType::Hp, 10, 1},
                                         {BuffStatsType::Atk, 2, 5}, {BuffStatsType::Hp, 20, 0}};
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        engine::Random::InitState(seed);
        auto buffs = gm->GetRandom3Buffs();
        ASSERT_EQ(buffs.size(), 2u);
        EXPECT_NE(buffs[0].buffStatsType, buffs[1].buffStatsType);
        for (const auto& b : buffs) {
            if (b.buffStatsType == BuffStatsType::Hp) {
                EXPECT_EQ(b.value, 10) << "weight 0 is never drawn";
            }
        }
    }
}

// One key per type in order of first appearance, the types ordered by key, then one weighted draw
// per kept type: the first row whose running weight exceeds r.
TEST_F(GameDataQueriesTest, Random3BuffsShufflesTypesThenDrawsByWeight) {
    // Every value from 1 to 8 occurs once, so comparing values alone tells exactly which row was
    // drawn.
    const std::vector<RawLvBuff> rows = {{BuffStatsType::Speed, 1, 2}, {BuffStatsType::Atk, 2, 1},
                                         {BuffStatsType::Hp, 3, 4},    {BuffStatsType::Atk, 4, 3},
                                         {BuffStatsType::Hunger, 5, 1}, {BuffStatsType::Speed, 6, 5},
                                         {BuffStatsType::Hp, 7, 1},    {BuffStatsType::Hunger, 8, 2}};
    gm->data.rawLvBuffData.rawLvBuffs = rows;
    // Keys are drawn in this order, so it has to follow the first appearance of each type in the
    // rows above.
    const std::vector<BuffStatsType> firstSeen = {BuffStatsType::Speed, BuffStatsType::Atk, BuffStatsType::Hp,
                                                  BuffStatsType::Hunger};
    for (std::uint32_t seed : {3u, 8u, 21u, 55u}) {
        engine::Random::InitState(seed);
        std::vector<std::pair<float, BuffStatsType>> keyed;
        for (BuffStatsType t : firstSeen) keyed.emplace_back(engine::Random::value(), t);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<int> expected;
        // Four types compete for three places; the one with the largest key is dropped and uses no
        // weighted draw.
        for (std::size_t k = 0; k < 3; ++k) {
            std::vector<const RawLvBuff*> group;
            int total = 0;
            for (const auto& r : rows)
                if (r.buffStatsType == keyed[k].second) {
                    group.push_back(&r);
                    total += r.rate;
                }
            // For Speed the weights 2 and 5 add up to 7: a pick of 0 or 1 gives the row worth 1,
            // and 2 to 6 gives the row worth 6.
            int pick = engine::Random::Range(0, total);
            int running = 0;
            for (const RawLvBuff* r : group) {
                running += r->rate;
                if (running > pick) {
                    expected.push_back(r->value);
                    break;
                }
            }
        }
        // Back to the same seed, so the manager's own draws line up with the ones replayed above.
        engine::Random::InitState(seed);
        std::vector<int> got;
        for (const auto& b : gm->GetRandom3Buffs()) got.push_back(b.value);
        EXPECT_EQ(got, expected) << "seed " << seed;
    }
}

TEST_F(GameDataQueriesTest, BotOutfitsAndNamesFromSeededDraws) {
    // Ninja has weight 0, so Pirate is the answer whatever the seed.
    gm->data.rawAIOutfit.rawAIOutfits = {{CharacterType::Ninja, 0}, {CharacterType::Pirate, 3}};
    engine::Random::InitState(9);
    EXPECT_EQ(gm->GetRandomCharacterType(), CharacterType::Pirate);
    gm->data.rawAIOutfit.rawAIOutfits.clear();
    // With no rows to choose from, the outfit falls back to a fixed character and the name to an
    // empty string.
    EXPECT_EQ(gm->GetRandomCharacterType(), CharacterType::Default_Boy);
    EXPECT_EQ(gm->GetRandomName(), "");
    gm->data.nameAiData.nameAiCollections = {{"Ada"}};
    EXPECT_EQ(gm->GetRandomName(), "Ada");
}

TEST_F(GameDataQueriesTest, SharedResultListIsRefilledEachCall) {
    gm->data.rawDaySpecialEventData.rawDaySpecialEvents = {{3, SpecialEvent::AlienInvasion, 0, 1},
                                                           {5, SpecialEvent::CultistAttack, 2, 0},
                                                           {9, SpecialEvent::AlienInvasion, 0, 2}};
    // Keeps a reference on purpose. The next call refills the same list, so its size goes from 2
    // to 1 under the caller; code that needs both results must copy the first.
    const auto& aliens = gm->GetAllDataOfSpecificSpecialEvent(SpecialEvent::AlienInvasion);
    EXPECT_EQ(aliens.size(), 2u);
    gm->GetAllDataOfSpecificSpecialEvent(SpecialEvent::CultistAttack);
    EXPECT_EQ(aliens.size(), 1u) << "the caller's reference sees the next call";
}

// Adds the scene side that rewards and bot levels rely on: a controller object that holds the
// player and, in some tests, the map.
class RewardsTest : public GameDataQueriesTest {
protected:
    RewardsTest() {
        {
            engine::Lifecycle::Batch batch;
            auto* hubObject = GameObject::Create("GameController");
            hub = hubObject->AddComponent<Tarnwick::GameController>();
            // The controller is disabled because the tests use it only as the holder of the player
            // and map references.
            hub->SetEnabled(false);
            player = GameObject::Create("Player")->AddComponent<Tarnwick::pThirdPersonController>();
            hub->_pThirdPersonController = player;
        }
    }
    Tarnwick::GameController* hub = nullptr;
    Tarnwick::pThirdPersonController* player = nullptr;
};

TEST_F(RewardsTest, SpawnRewardsLinesItemsUpInFrontOfThePlayer) {
    player->transform()->SetPosition(Vector3(1, 0, 1));
    // Three logs, 2 units from the player along x, 1.5 apart along z, at height 5. From the player
    // at (1, 0, 1) that gives x 3 and z 1, 2.5 and 4.
    gm->SpawnRewards(GlobalItemID::Log, 3, 2, 1.5f, 5);
    std::vector<Vector3> at;
    for (Fuel* f : engine::FindObjectsOfType<Fuel>()) at.push_back(f->transform()->position());
    // Sorted by z so the check does not depend on the order in which the scene search returns the
    // items.
    std::sort(at.begin(), at.end(), [](const Vector3& a, const Vector3& b) { return a.z < b.z; });
    ASSERT_EQ(at.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(at[static_cast<std::size_t>(i)], Vector3(3, 5, 1 + 1.5f * static_cast<float>(i)));
}

TEST_F(RewardsTest, SpawnRewardsWarnsForEachItemThePoolCannotGive) {
    // The pool has no GasCan template, so both requests fail, and each one must log its own
    // warning rather than the first ending the loop.
    gm->SpawnRewards(GlobalItemID::GasCan, 2, 0, 1, 5);
    int warnings = 0;
    for (const auto& [type, text] : logs.entries)
        if (type == engine::LogType::Warning && text.find("[RewardSystem]") != std::string::npos &&
            text.find("ID=GasCan, Type=Fuel") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 2);
}

TEST_F(RewardsTest, BotLevelBoundsSumTheRatesUpToTheCampfireLevel) {
    auto* map = GameObject::Create("Map")->AddComponent<MapManager>();
    map->campfire = GameObject::Create("Campfire")->AddComponent<CampfireScript>();
    hub->_mapManager = map;
    gm->data.rawCampFireData.rawCampFires.resize(2);  // levels 0 to 2
    gm->data.rawTreeSelectRateData.rawTreeSelectRates = {{0, 5}, {1, 3}, {2, 7}};
    gm->data.rawBushSelectRateData.rawBushSelectRates = {{0, 1}, {1, 1}, {2, 1}};
    map->campfire->campfireLevel = 1;
    // Level 1 adds the rates of levels 0 and 1, 5 + 3 = 8, and leaves out the 7 of level 2. The
    // bush sum is 1 + 1 = 2 in the same way.
    EXPECT_EQ(gm->GetMPForTree(), 8);
    EXPECT_EQ(gm->GetMPForBush(), 2);
    // Dropping the map reference takes away the path to the campfire, and the sum must then be 0.
    hub->_mapManager.Reset();
    EXPECT_EQ(gm->GetMPForTree(), 0) << "no campfire in the scene";
}

// A saved level far above the tables ends the walk at the last authored level, without overflow.
TEST_F(RewardsTest, BotLevelBoundsStopAtTheLastAuthoredLevel) {
    auto* map = GameObject::Create("Map")->AddComponent<MapManager>();
    map->campfire = GameObject::Create("Campfire")->AddComponent<CampfireScript>();
    hub->_mapManager = map;
    // Six rows make level 6 the last one, so seven levels, 0 to 6, are summed.
    gm->data.rawCampFireData.rawCampFires.resize(6);
    for (int level = 0; level <= 6; ++level) {
        gm->data.rawTreeSelectRateData.rawTreeSelectRates.push_back({level, 10});
        // Two of these rates still fit in an int, but the third would pass the maximum, so the
        // bush total has to stop at INT32_MAX.
        gm->data.rawBushSelectRateData.rawBushSelectRates.push_back({level, INT32_MAX / 2});
    }
    // Counting up to this level one by one would run far past the tables, and an int counter could
    // never exceed it.
    map->campfire->campfireLevel = INT32_MAX;
    // Seven levels at 10 each; the huge saved level adds nothing more.
    EXPECT_EQ(gm->GetMPForTree(), 70);
    EXPECT_EQ(gm->GetMPForBush(), INT32_MAX);
    EXPECT_FALSE(logs.Contains(engine::LogType::Error, "[GameManager]")) << "no level beyond the tables was looked up";
}

}  // namespace
