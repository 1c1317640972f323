// Cultist packs: who the pack manager takes and reuses, and the states that hold the dark camp.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/core/Others/MapManager.h"
#include "game/creatures/Enemy/CultistPackManager.h"
#include "game/creatures/Enemy/Kinds/SpearCultist.h"
#include "game/creatures/Enemy/States/CampfireStates.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/world/Campfire/CampfireScript.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class CultistPackTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override {
        // A 260 m sheet ends 130 m from the origin. A retreat of up to 100 m from x = 10 still
        // fits on it, while x = 120 is close to the edge and 800 is far beyond it.
        SetUpScene(260);
        FillPool<SpearCultist>("Pack");
        auto* map = GameObject::Create("Map", hub->transform())->AddComponent<MapManager>();
        fire = GameObject::Create("Campfire", map->transform())->AddComponent<CampfireScript>();
        fire->campfireExperience = 100;
        map->campfire = fire;
        hub->_mapManager = map;
        packs = GameObject::Create("Packs")->AddComponent<CultistPackManager>();
        packs->_campFire = fire->transform();
        hub->_cultistPackManager = packs;
    }
    // Replaces the whole pack table. A row holds pack number, kind and quantity, so {1,
    // Spear_Cultist, 3} asks for three in pack 1.
    void Rows(std::vector<RawCultistPack> rows) { gm->data._packData.rawCultistPacks = std::move(rows); }
    // Switched-off cultists stay in the list, so its size alone does not tell how many are on the
    // map.
    int Active(EnemyID id) const {
        int n = 0;
        for (const auto& e : packs->_allCultists) n += e && e->enemyID == id && e->gameObject()->activeSelf();
        return n;
    }
    // A body the cultists may go for, tagged like the player.
    GameObject* Body(const Vector3& at) {
        GameObject* go = GameObject::Create("Survivor");
        go->SetTag("Player");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::CapsuleCollider>();
        return go;
    }
    // Needs an empty cultist list, since it takes entry 0 as the one just spawned, and it
    // overwrites the pack table. Fuel goes to zero and night is set before the state change, so
    // the occupying state starts with the fire out and does not see daybreak.
    Enemy* Occupier(const Vector3& at) {
        Rows({{1, EnemyID::Spear_Cultist, 1}});
        packs->SpawnCultistGroup(1);
        Enemy* e = packs->_allCultists.at(0).get();
        e->_agent->Warp(at);
        fire->campfireExperience = 0;
        clock->nightEventsStarted = true;
        e->ChangeState<CultistOccupy>();
        return e;
    }

    CampfireScript* fire = nullptr;
    CultistPackManager* packs = nullptr;
};

// A row's quantity is a target for active cultists of its kind, not a number to add. With three
// active, pack 2's rows of 2, 4 and 1 add 0, 1 and 0, which makes four; adding them up would give
// ten.
TEST_F(CultistPackTest, PacksTopTheirRowsUpReusingListedCultistsFirst) {
    Rows({{1, EnemyID::Spear_Cultist, 3},
          {2, EnemyID::Spear_Cultist, 2}, {2, EnemyID::Spear_Cultist, 4},  // one kind twice
          {2, EnemyID::Spear_Cultist, 1}, {3, EnemyID::Spear_Cultist, 2}});
    packs->SpawnCultistGroup(9);  // no such pack
    EXPECT_TRUE(packs->_allCultists.empty());

    packs->SpawnCultistGroup(1);
    ASSERT_EQ(packs->_allCultists.size(), 3u);
    for (const auto& e : packs->_allCultists) {
        EXPECT_TRUE(e->heldByPack);
        EXPECT_FALSE(e->guardZone);
        EXPECT_FLOAT_EQ(e->_agent->speed(), 10);
        EXPECT_FLOAT_EQ(e->_agent->acceleration(), 30);
        EXPECT_TRUE(e->states().IsCurrent<CultistMoveToCampFire>());
        // Measured right after the spawn, with no frame run, so nobody has walked yet. The
        // accepted distances run from 11.99 to 38.01 m.
        const float d = Vector3::Distance(e->transform()->position(), fire->transform()->position());
        EXPECT_GE(d, 20 - 3 - 5.01f);
        EXPECT_LE(d, 30 + 3 + 5.01f);
    }
    packs->SpawnCultistGroup(1);  // Qty met
    EXPECT_EQ(packs->_allCultists.size(), 3u);
    packs->SpawnCultistGroup(2);  // the second row counts the same three: one more
    EXPECT_EQ(packs->_allCultists.size(), 4u);
    EXPECT_EQ(Active(EnemyID::Spear_Cultist), 4);

    // Three off the map: the first in list order comes back, the others wait.
    for (int i : {0, 2, 3}) packs->_allCultists[static_cast<std::size_t>(i)]->gameObject()->SetActive(false);
    // Entry 1 is still active and counts towards the two that pack 3 wants, so just one is missing
    // and entry 0 fills it.
    packs->SpawnCultistGroup(3);
    EXPECT_TRUE(packs->_allCultists[0]->gameObject()->activeSelf());
    EXPECT_FALSE(packs->_allCultists[2]->gameObject()->activeSelf());
    EXPECT_FALSE(packs->_allCultists[3]->gameObject()->activeSelf());
    EXPECT_EQ(packs->_allCultists.size(), 4u) << "the list never outgrows the largest row";

    // A centre without a mesh near it: every try fails, reused or new, and nothing is retried.
    fire->transform()->SetPosition(Vector3(800, 0, 800));
    // Two are active, so the row of 4 is two short, with two idle bodies to reuse. As no spot is
    // found, those bodies must stay off and no new entry may join the list.
    packs->SpawnCultistGroup(2);
    EXPECT_EQ(packs->_allCultists.size(), 4u);
    EXPECT_EQ(Active(EnemyID::Spear_Cultist), 2);
}

// Death must not end a pack's hold on a body. It stays listed while switched off, is kept from a
// zone that asks for the same kind, and comes back with its health refilled at the pack's next
// spawn.
TEST_F(CultistPackTest, ADeadPackCultistLiesThenWaitsForItsPackNotForAZone) {
    Rows({{1, EnemyID::Spear_Cultist, 1}});
    packs->SpawnCultistGroup(1);
    Enemy* dead = packs->_allCultists.at(0).get();
    dead->TakeDamage(100000);
    RunFor(6);
    EXPECT_FALSE(dead->gameObject()->activeSelf()) << "the corpse is gone";
    GuardZone* zone = MakeZone(Vector3(30, 0, 30), {EnemyID::Spear_Cultist});
    zone->SpawnEnemy(false);
    ASSERT_EQ(zone->enemyList.size(), 1u);
    EXPECT_NE(zone->enemyList[0].get(), dead) << "the pool never handed the pack's body out";
    packs->SpawnCultistGroup(1);
    EXPECT_TRUE(dead->gameObject()->activeSelf());
    EXPECT_GT(dead->health, 0);
    EXPECT_FALSE(dead->guardZone);
    EXPECT_EQ(packs->_allCultists.size(), 1u);
}

TEST_F(CultistPackTest, OccupiersChaseWhoComesNearAndDropWhoVanishes) {
    Enemy* e = Occupier(Vector3(10, 0, 0));
    GameObject* far = Body(Vector3(10, 0, 16));
    RunFor(1);
    EXPECT_FALSE(e->_target) << "16 m off is out of sight";
    far->transform()->SetPosition(Vector3(10, 0, 14));
    RunFor(0.5);
    EXPECT_EQ(e->_target.get(), far);
    RunFor(4);
    EXPECT_LT(Vector3::Distance(e->transform()->position(), far->transform()->position()), 4.0f) << "chased";
    // The object is switched off, not destroyed, so a null check on the target would not notice
    // it.
    far->SetActive(false);
    RunFor(0.5);
    EXPECT_FALSE(e->_target) << "a body switched off is given up";
}

TEST_F(CultistPackTest, AtDaybreakOccupiersRunOffAndWaitForTheNextPack) {
    Enemy* e = Occupier(Vector3(10, 0, 0));
    RunFor(2);
    const Vector3 before = e->transform()->position();
    clock->nightEventsStarted = false;
    RunFor(20);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    // The transform can still be read while the object is off. 60 m back and 20 m aside is about
    // 63 m, and 100 m back about 102 m, so the upper limit is close and the lower one loose.
    const float gone = Vector3::Distance(before, e->transform()->position());
    EXPECT_GE(gone, 35.0f) << "60 to 100 m back, 20 m aside, on the mesh";
    EXPECT_LE(gone, 105.0f);
    packs->SpawnCultistGroup(1);
    EXPECT_TRUE(e->gameObject()->activeSelf()) << "reused, not pooled";
    EXPECT_TRUE(e->states().IsCurrent<CultistMoveToCampFire>());

    // Without a mesh point near the retreat the cultist leaves where it stands.
    e->_agent->Warp(Vector3(120, 0, 0));
    // Facing -x puts its back towards +x, so a retreat of 60 to 100 m would end at x = 180 to 220,
    // past the mesh edge at 130. The turn has to come before the state change, as the retreat
    // depends on it.
    e->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3(-1, 0, 0)));
    e->ChangeState<CultistRetreat>();
    RunFor(0.2);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_LT(Vector3::Distance(e->transform()->position(), Vector3(120, 0, 0)), 1.0f);
}

// The cultist at z = 3 stands between the fire at the origin and the survivor at z = 5. It starts
// out facing +x, square to both, so either final facing shows a turn made by the state itself.
TEST_F(CultistPackTest, AtTheFireTheLivingSurvivorInReachIsStruckFirst) {
    Rows({{1, EnemyID::Spear_Cultist, 1}});
    packs->SpawnCultistGroup(1);
    Enemy* e = packs->_allCultists.at(0).get();
    e->_agent->Warp(Vector3(0, 0, 3));
    e->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3(1, 0, 0)));
    auto* action = player->AddComponent<Tarnwick::pThirdPersonAction>();
    controller->_pThirdPersonAction = action;
    player->transform()->SetPosition(Vector3(0, 0, 5));
    e->ChangeState<CultistAtkCampFire>();
    e->IsPlayerInAttackRange = true;
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_TRUE(e->IsAttack);
    EXPECT_GT(Vector3::Dot(e->transform()->forward(), Vector3(0, 0, 1)), 0.9f) << "faces the survivor";
    // The in-range flag stays true, so a dead survivor must be passed over on the death flag
    // alone. Clearing IsAttack and setting canAtk lets the next strike begin without waiting.
    action->_IsDie = true;
    e->IsAttack = false;
    e->canAtk = true;
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_TRUE(e->IsAttack);
    EXPECT_GT(Vector3::Dot(e->transform()->forward(), Vector3(0, 0, -1)), 0.9f) << "back to the fire";
}

TEST_F(CultistPackTest, TheFiresReceiverTakesFuelDownToNothing) {
    struct Case {
        int fuel, blow, left;
        bool out;
    };
    // 2 less 3 would be -1 and is held at 0, and an empty fire stays at 0. Each case sets the fuel
    // first, so none is carried over.
    for (const Case& c : {Case{10, 3, 7, false}, Case{2, 3, 0, true}, Case{0, 3, 0, true}}) {
        SCOPED_TRACE(c.fuel);
        fire->campfireExperience = c.fuel;
        fire->CampFireTakeDamge(c.blow);
        EXPECT_EQ(fire->campfireExperience, c.left);
        EXPECT_EQ(fire->CampfireTurnOff(), c.out);
    }
}

}  // namespace
