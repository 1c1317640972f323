// Cultists on the shipped scene: their blows and bolts on the fire, the survivor by it, and a
// whole cultist night from the pack's arrival to its retreat.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Bot/AISpawnManager.h"
#include "game/creatures/Enemy/CultistPackManager.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/Enemy/States/CampfireStates.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/Elements/PlayerElements.h"
#include "game/world/Campfire/CampfireScript.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::Vector3;

class CultistNightTest : public testsupport::GameSceneFixture {
protected:
    CultistNightTest() { engine::PlayerPrefs::SetString("st", testsupport::kHardyStats); }
    void Start() {
        ASSERT_TRUE(StartGame(25, 1.0, 0.05f));
        fire = hub->Campfire();
        ASSERT_TRUE(fire && hub->_cultistPackManager);
        // Working bots would feed the fire the cultists take: no more come, and those out go.
        if (AISpawnManager* spawner = hub->_spawnManager.get()) {
            spawner->gameObject()->SetActive(false);
            for (const auto& ai : spawner->activeAIs)
                if (ai) ai->gameObject()->SetActive(false);
        }
    }
    // One pack cultist of `id` sent to the fire from `at`, with the fire's burn held.
    Enemy* Send(EnemyID id, const Vector3& at) {
        fire->PauseOrResumeCampfireProgress(false);
        engine::GameObject* go = Tarnwick::GameManager::Instance()->objectPool.GetEnemy(id, at);
        Enemy* e = go ? go->GetComponent<Enemy>() : nullptr;
        if (e) hub->_cultistPackManager->InitEnemy(e);
        return e;
    }
    // The fuel lost to the first blow that lands within `limit` seconds (0: none landed).
    int FirstBlow(double limit) {
        const int before = fire->campfireExperience;
        RunUntil([&] { return fire->campfireExperience != before; }, limit, 0.05);
        return before - fire->campfireExperience;
    }
    CampfireScript* fire = nullptr;
};

TEST_F(CultistNightTest, SpearsAndBoltsTakeTheirKindsFuel) {
    Start();
    Teleport(Vector3(60, 1, -60));
    fire->campfireExperience = 100;
    Enemy* spear = Send(EnemyID::Spear_Cultist, Vector3(0, 0, 18));
    ASSERT_NE(spear, nullptr);
    EXPECT_EQ(FirstBlow(20), 3);
    spear->gameObject()->SetActive(false);

    // Its stop by the fire is drawn at random; this draw puts it on the bow's side of the fire,
    // so that the bow shoots from outside the zone whatever the scene drew before.
    engine::Random::InitState(1);
    Enemy* bow = Send(EnemyID::Crossbow_Cultist, Vector3(0, 0, -26));
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(FirstBlow(20), 2);
    EXPECT_GT(Vector3::Distance(bow->transform()->position(), fire->transform()->position()), 10)
        << "the bolt flew in from outside the fire's zone";
    bow->gameObject()->SetActive(false);

}

TEST_F(CultistNightTest, AFireGoneOutOnTheWayIsOccupiedOnArrivalWithoutABlow) {
    Start();
    Teleport(Vector3(60, 1, -60));
    hub->_timeController->nightEventsStarted = true;
    Enemy* spear = Send(EnemyID::Spear_Cultist, Vector3(20, 0, 12));
    ASSERT_NE(spear, nullptr);
    fire->CampFireTakeDamge(100000);
    bool swung = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            swung |= spear->IsAttack;
            return !spear->states().IsCurrent<CultistMoveToCampFire>();
        },
        20, 0.05));
    EXPECT_TRUE(spear->states().IsCurrent<CultistAtkCampFire>());
    RunFor(0.1, 0.05f);
    EXPECT_TRUE(spear->states().IsCurrent<CultistOccupy>()) << "it turned at its first attack tick";
    EXPECT_FALSE(swung);
}

TEST_F(CultistNightTest, DayFoursPackPutsOutAFullFireAndIsGoneBeforeSeven) {
    engine::PlayerPrefs::SetInt("player_day", 4);
    engine::PlayerPrefs::SetInt("campfire_level", 1);
    engine::PlayerPrefs::SetInt("campfire_exp", 100);
    engine::PlayerPrefs::SetInt("allow_saving_campfire_level", 1);
    Start();
    ASSERT_EQ(fire->campfireExperience, 100);
    CultistPackManager* packs = hub->_cultistPackManager.get();
    ASSERT_TRUE(RunUntil([&] { return !packs->_allCultists.empty(); }, 150));
    ASSERT_EQ(packs->_allCultists.size(), 3u);
    for (const auto& e : packs->_allCultists) EXPECT_EQ(e->enemyID, EnemyID::Spear_Cultist);
    ASSERT_TRUE(RunUntil([&] { return fire->CampfireTurnOff(); }, 70)) << fire->campfireExperience << " fuel left";
    auto* clock = hub->_timeController.get();
    ASSERT_TRUE(RunUntil([&] { return !clock->nightEventsStarted; }, 90));
    // They run 60 to 100 m at daybreak; that takes under an hour of the clock.
    auto allGone = [&] {
        for (const auto& e : packs->_allCultists)
            if (e->gameObject()->activeSelf()) return false;
        return true;
    };
    ASSERT_TRUE(RunUntil(allGone, 60));
    EXPECT_LT(clock->hours, 7);
    EXPECT_EQ(clock->day, 5);
    for (const auto& e : packs->_allCultists) EXPECT_FALSE(e->gameObject()->activeSelf()) << e->gameObject()->name();
    EXPECT_EQ(fire->campfireExperience, 0);
}

}  // namespace
