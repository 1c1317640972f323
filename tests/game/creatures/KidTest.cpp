// Lost children: loaded scared or home, the rescue through the player, following, coming home,
// jumping a link, and the board's posters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSourceGeometry.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Others/MapManager.h"
#include "game/creatures/MissingKid/Kid.h"
#include "game/creatures/MissingKid/KidManager.h"
#include "game/creatures/MissingKid/MissingBoard.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/ui/Guidance/ScrollingArrow.h"
#include "game/world/Campfire/CampfireScript.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class KidTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override {
        auto s = std::make_unique<engine::MemoryPreferencesStore>();
        // PlayerPrefs takes ownership of the store; this borrowed pointer is kept only to count
        // flushes. The store is in place before the scene is built, so whatever the scene reads
        // comes from it.
        store = s.get();
        engine::PlayerPrefs::SetStore(std::move(s));
        SetUpScene(120);
        auto* map = GameObject::Create("Map", hub->transform())->AddComponent<MapManager>();
        fire = GameObject::Create("Campfire", map->transform())->AddComponent<CampfireScript>();
        map->campfire = fire;
        // The tests build no full map or player, so the links that a rescue and a return home
        // follow are set by hand here.
        hub->_mapManager = map;
        action = player->AddComponent<Tarnwick::pThirdPersonAction>();
        controller->_pThirdPersonAction = action;
        controller->_scrollingArrow = GameObject::Create("Arrow")->AddComponent<ScrollingArrow>();
    }
    // Builds a child by hand and adds it to the manager's list, which SetInfor and KidTarget work
    // with. The child's own start comes with a later step, so callers can still change the saved
    // key first.
    Kid* MakeKid(KidType type, const Vector3& at) {
        GameObject* go = GameObject::Create("Kid_" + ToString(type));
        go->SetTag("KId");
        go->transform()->SetPosition(at);
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->SetSpeed(7);
        agent->SetAcceleration(21);
        agent->SetStoppingDistance(0.5f);
        Kid* kid = go->AddComponent<Kid>();
        kid->type = type;
        kid->_agent = agent;
        kid->outLine = go->AddComponent<Outline>();
        kids->_kids.emplace_back(kid);
        return kid;
    }
    float FromFire(const Kid* k) const { return Vector3::Distance(k->transform()->position(), fire->transform()->position()); }

    engine::MemoryPreferencesStore* store = nullptr;
    CampfireScript* fire = nullptr;
    Tarnwick::pThirdPersonAction* action = nullptr;
};

TEST_F(KidTest, ChildrenWaitScaredUnlessSavedAndTheSavedOnesPatrolByTheFire) {
    Kid* dino = MakeKid(KidType::Dino, Vector3(-40, 0, -40));
    Kid* squid = MakeKid(KidType::Squid, Vector3(40, 0, 40));
    // 3 is the number of Squid, so only that child counts as home.
    engine::PlayerPrefs::SetString(KidManager::kRescuedKey, "3");
    kids->SetInfor();  // the hub's start-up may run before the children's own start
    RunFor(1);
    EXPECT_TRUE(dino->states().IsCurrent<KidScareState>());
    EXPECT_TRUE(dino->_isScare);
    EXPECT_FALSE(dino->outLine->enabled());
    EXPECT_TRUE(squid->states().IsCurrent<KidPatrolState>()) << "home stays home";
    EXPECT_TRUE(squid->_isRescued);
    EXPECT_TRUE(squid->_agent->isOnNavMesh());
    // Squid was made about 56.6 m from the fire, and at speed 7 it could walk only about 7 m in
    // this second. It must have been placed near the fire, not have walked there.
    EXPECT_LE(FromFire(squid), 16.0f);
    // Dino is the one child not yet rescued, so it is the next target.
    EXPECT_EQ(kids->KidTarget(), dino);
    GuardZone* camp = MakeZone(Vector3(40, 0, 40), {EnemyID::Wolf});
    camp->Custody = true;
    camp->targetCustody = KidType::Squid;
    // Squid's rescue comes from the saved key here, so the zone has to respect loaded rescues as
    // well as fresh ones.
    Arrive(*camp);
    EXPECT_TRUE(camp->enemyList.empty()) << "nobody guards a child already home";

    engine::PlayerPrefs::DeleteKey(KidManager::kRescuedKey);
    Kid* koala = MakeKid(KidType::Koala, Vector3(-30, 0, 30));
    // A second SetInfor reads the key again; with the key gone, the list from the first load must
    // be emptied and not added to.
    kids->SetInfor();
    RunFor(0.2);
    EXPECT_TRUE(koala->states().IsCurrent<KidScareState>());
    EXPECT_TRUE(kids->_rescuedKids.empty());
}

TEST_F(KidTest, RescuesAreSavedInTheirOrderOnceEach) {
    Kid* kraken = MakeKid(KidType::Kraken, Vector3(10, 0, 0));
    Kid* dino = MakeKid(KidType::Dino, Vector3(-10, 0, 0));
    Step();
    // Only the difference matters, since setting up the scene may have flushed already.
    const int flushes = store->flushCount();
    // Dino comes twice on purpose; the repeat must neither save nor add a second entry.
    for (Kid* k : {kraken, dino, dino}) {
        controller->_currentKid = k;
        controller->RecuseKid();
    }
    // Kraken is 2 and Dino is 0, so the text keeps the order of the rescues and not the order of
    // the numbers.
    EXPECT_EQ(engine::PlayerPrefs::GetString(KidManager::kRescuedKey), "2,0");
    // Three calls but two new children, so two flushes.
    EXPECT_EQ(store->flushCount(), flushes + 2);
    EXPECT_TRUE(dino->states().IsCurrent<KidFollowState>());
    // Both children in the list are rescued, which leaves no target.
    EXPECT_EQ(kids->KidTarget(), nullptr);
    kids->RescueKid(kraken);
    EXPECT_EQ(store->flushCount(), flushes + 2) << "a second time writes nothing";
}

TEST_F(KidTest, ARescuedChildFollowsGoesHomeWhenItsRescuerFallsAndStaysAtTheFire) {
    Kid* kid = MakeKid(KidType::Koala, Vector3(20, 0, 0));
    Step();
    // The rescuer starts beside the child and then jumps 20 m away. Five seconds at speed 7 are
    // enough to cover 35 m, so a following child has time to catch up.
    player->transform()->SetPosition(Vector3(22, 0, 0));
    controller->_currentKid = kid;
    controller->RecuseKid();
    player->transform()->SetPosition(Vector3(22, 0, 20));
    RunFor(5);
    // The place to keep is 2 m to the player's right; 3.5 m leaves room for the stopping distance
    // and for the path.
    const Vector3 side = player->transform()->position() + player->transform()->right() * 2;
    EXPECT_LT(Vector3::Distance(kid->transform()->position(), side), 3.5f) << "keeps to the rescuer's right";
    EXPECT_EQ(kid->_state, KidState::Run);

    // The fall is imitated by the flag alone. One step later the child must already be near the
    // fire, which is too far away to be walked in that time.
    action->_IsDie = true;
    Step();
    EXPECT_TRUE(kid->states().IsCurrent<KidPatrolState>());
    EXPECT_LE(FromFire(kid), 8.5f) << "warped next to the fire";
    // Cleared so that the next child's rescue does not end at once for the same reason.
    action->_IsDie = false;

    // The fire's trigger brings a led child home and ends the rescue.
    Kid* other = MakeKid(KidType::Dino, Vector3(10, 0, 0));
    Step();
    controller->_currentKid = other;
    controller->RecuseKid();
    EXPECT_TRUE(controller->IsRecusingKid);
    auto* zone = GameObject::Create("Zone", fire->transform());
    // The child's trigger handler recognises the fire by this tag; the sphere sits on a child
    // object of the fire.
    zone->SetTag("Campfire");
    auto* sphere = zone->AddComponent<engine::SphereCollider>();
    other->OnTriggerEnter(sphere);
    EXPECT_TRUE(other->states().IsCurrent<KidPatrolState>());
    // Coming home has to release the player too: the rescue flag falls and the guiding arrow is
    // switched off, otherwise the player would still count as leading a child.
    EXPECT_FALSE(controller->IsRecusingKid);
    EXPECT_FALSE(controller->_scrollingArrow->gameObject()->activeSelf());
    RunFor(8);
    // A loose upper bound, checked after eight seconds of walking, that keeps the patrol from
    // drifting away from the fire.
    EXPECT_LE(FromFire(other), 19.5f) << "walks between points near the fire";
}

TEST_F(KidTest, AChildJumpsALinkWithTheAgentLettingGo) {
    // Top is the height of the walkable surface, so the box centre lies 0.1 below it. The ledges
    // end at x = -1.5 and 1.5, which leaves a gap that only the link crosses.
    auto ledge = [](const Vector3& centre, float top) {
        auto* g = GameObject::Create("Ledge");
        g->transform()->SetPosition(Vector3(centre.x, top - 0.1f, centre.z));
        g->AddComponent<engine::NavMeshSourceGeometry>()->SetBox(Vector3::zero(), Vector3(9, 0.2f, 6));
    };
    ledge(Vector3(-6, 0, 0), 0);
    ledge(Vector3(6, 0, 0), 1);
    auto* link = GameObject::Create("Jump")->AddComponent<engine::OffMeshLink>();
    link->SetStart({-1.8f, 0, 0});
    link->SetEnd({1.8f, 1, 0});
    link->SetRadius(0.6f);
    // Baked once the ledges and the link exist and before the child is made, so its agent starts
    // on this mesh.
    ASSERT_TRUE(engine::NavMesh::Build({}));
    Kid* kid = MakeKid(KidType::Dino, Vector3(-8, 0, 0));
    Step();
    ASSERT_TRUE(kid->_agent->SetDestination({8, 1, 0}));
    // The limit of 600 steps turns a path that never reaches the link into a failed check and not
    // an endless loop.
    for (int i = 0; i < 600 && !kid->_agent->isOnOffMeshLink(); ++i) Step();
    ASSERT_TRUE(kid->_agent->isOnOffMeshLink());
    kid->Jump();
    EXPECT_TRUE(kid->_isJumping);
    // While the jump moves the transform, the agent must not write to it, or the two would pull
    // the child in different directions.
    EXPECT_FALSE(kid->_agent->updatePosition());
    RunFor(0.25);
    // The child takes off from the ledge at height 0, so the absolute height shows the arc, which
    // also rises above the far ledge at 1.
    EXPECT_GT(kid->transform()->position().y, 1.5f) << "the arc";
    RunFor(0.35);
    EXPECT_FALSE(kid->_isJumping);
    EXPECT_TRUE(kid->_agent->updatePosition());
    // The agent has to finish the link itself; if it still counted as standing on it, it could not
    // walk on.
    EXPECT_FALSE(kid->_agent->isOnOffMeshLink());
    EXPECT_GT(kid->transform()->position().x, 1.0f);
}

TEST_F(KidTest, ThePostersFollowTheDay) {
    auto* board = GameObject::Create("Board")->AddComponent<MissingBoard>();
    for (auto& p : board->missingKid) p = GameObject::Create("Poster");
    // Pairs of day and posters shown. Days 3 and 9 both show one and day 10 shows two, so the
    // second poster appears exactly on day 10.
    for (auto [day, shown] : std::vector<std::pair<int, int>>{{2, 0}, {3, 1}, {9, 1}, {10, 2}, {20, 3}, {50, 4}}) {
        SCOPED_TRACE(day);
        gm->PlayerProfile()->playerDay = day;
        // The same board is refreshed for each day, so every call must work from the state that
        // the last one left.
        board->ActiveInfor();
        int n = 0;
        // An active poster adds 1, so the sum is the number shown.
        for (auto& p : board->missingKid) n += p->activeSelf();
        EXPECT_EQ(n, shown);
    }
}

}  // namespace
