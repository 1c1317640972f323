/*
 * Starts the real game scene, places creatures, constructions and the survivor, and reads the
 * physics world's list of touching trigger pairs to see which layers each trigger reacts to. Pairs
 * is the source for Touching and LayersMet, so a test must let the game run after moving something
 * before it asks. Checks that two things do not touch are backed by a distance or bounds check,
 * which shows that they do overlap in space. The last test looks at the strike's ground ray
 * instead and compares the height at which the bolt lands.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/CreatureTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/WorldImpl.h"
#include "game/core/Item/FuelID.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/Item.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/Outline.h"
#include "game/core/Others/ThunderStrikeScript.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/GuardZone/GuardZone.h"
#include "game/creatures/GuardZone/GuardZoneSensor.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/world/Campfire/CampfireScript.h"
#include "game/world/Constructions/AmmoCrate.h"
#include "game/world/Constructions/BearTrap.h"
#include "game/world/Constructions/BoostPad.h"
#include "game/world/Constructions/Torch.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::Collider;
using engine::Vector3;

constexpr int kSurvivorLayer = Tarnwick::pThirdPersonController::kPlayerLayer;

// Which colliders the game scene's triggers are touching at the last physics step.
class TriggerLayersTest : public testsupport::GameSceneFixture {
protected:
    // The stats are stored in the constructor so that they are in place before a test calls
    // StartGame.
    TriggerLayersTest() { engine::PlayerPrefs::SetString("st", testsupport::kHardyStats); }

    // Refers to the physics world's own list and not to a snapshot, so read it again after each
    // run instead of holding on to it.
    static const std::vector<engine::detail::WorldImpl::TriggerPair>& Pairs() {
        return engine::PhysicsWorld::Get()->impl().triggerPairs;
    }
    // A pair may hold the two colliders in either order, so both are tried.
    static bool Touching(const Collider* a, const Collider* b) {
        for (const auto& p : Pairs())
            if ((p.ca.get() == a && p.cb.get() == b) || (p.ca.get() == b && p.cb.get() == a)) return true;
        return false;
    }
    // The layers of whatever `trigger` touches.
    static std::vector<int> LayersMet(const Collider* trigger) {
        std::vector<int> out;
        for (const auto& p : Pairs()) {
            // Picks the opposite side of the pair, or null when the trigger is in neither place.
            // An empty result lets a loop over the layers pass without checking anything, which is
            // why contact with the survivor is asserted separately.
            const Collider* other = p.ca.get() == trigger ? p.cb.get() : p.cb.get() == trigger ? p.ca.get() : nullptr;
            if (other) out.push_back(other->gameObject()->layer());
        }
        return out;
    }
    // The construction's own trigger (on its root object).
    static Collider* EffectTrigger(engine::GameObject* go) {
        // Looks at the root object's components only and returns the first trigger, or null if
        // there is none.
        for (Collider* c : go->GetComponents<Collider>())
            if (c->isTrigger()) return c;
        return nullptr;
    }
    Collider* Survivor() const { return hub->_pThirdPersonController->GetComponent<engine::CharacterController>(); }
};

TEST_F(TriggerLayersTest, AZoneSensorMeetsTheSurvivorButNoCreatureInsideIt) {
    ASSERT_TRUE(StartGame());
    GuardZone* near = nullptr;
    // Selects a zone whose sensor has already noticed the player; if several have, the last one
    // found is used.
    for (GuardZone* z : engine::FindObjectsOfType<GuardZone>())
        if (z->sensor && z->sensor->PlayerChecked) near = z;
    ASSERT_NE(near, nullptr) << "the zone by the spawn woke";
    engine::SphereCollider* sensor = near->sensor->sphereCollider.get();
    ASSERT_NE(sensor, nullptr);
    // Lets physics steps run so that the pair list reflects the awakened zone.
    RunFor(0.5, 0.05f);

    int inside = 0;
    for (const auto& e : near->enemyList) {
        ASSERT_TRUE(e && e->gameObject()->activeInHierarchy());
        // The comparison adds 1 for each creature whose centre is closer than the sensor's radius.
        // Without one inside, the lack of contact would prove nothing about layers.
        inside += Vector3::Distance(e->transform()->position(), sensor->transform()->position()) < sensor->radius();
        for (Collider* c : e->GetComponentsInChildren<Collider>()) EXPECT_FALSE(Touching(sensor, c)) << c->gameObject()->name();
    }
    EXPECT_GT(inside, 0);
    EXPECT_TRUE(Touching(sensor, Survivor()));
    for (int layer : LayersMet(sensor)) EXPECT_EQ(layer, kSurvivorLayer);
}

// Inside the burning fire's zone, a log lying on each: the effect hears the survivor or a creature,
// never the fire's zone or the log.
TEST_F(TriggerLayersTest, AConstructionsEffectMeetsTheSurvivorAndCreaturesOnly) {
    ASSERT_TRUE(StartGame());
    CampfireScript* fire = hub->Campfire();
    ASSERT_TRUE(fire && fire->campfireZone);
    const Collider* fireZone = fire->campfireZone->GetComponent<engine::SphereCollider>();
    auto& pool = Tarnwick::GameManager::Instance()->objectPool;
    // One construction under test. at is a world position and standAt an offset from it: for the
    // crate, (-3, 0, 5.5) plus (1.3, 1, 0) puts the survivor at (-1.7, 1, 5.5). The loop below
    // fills in go and log.
    struct Case {
        const char* name;
        GlobalItemID id;
        Vector3 at;
        Vector3 standAt;  // where the survivor stands in its trigger, clear of its body
        engine::GameObject* go = nullptr;
        Item* log = nullptr;
    };
    Case cases[] = {
        {"pad", GlobalItemID::Boost_Pad, {3, 0, 5}, {0, 1, 0}},
        {"crate", GlobalItemID::Ammo_Crate, {-3, 0, 5.5f}, {1.3f, 1, 0}},
        {"torch", GlobalItemID::Torch, {5, 0, -4}, {1.5f, 1, 0}},
        {"trap", GlobalItemID::Bear_Trap, {-4.5f, 0, -1.5f}, {0, 1, 0}},
    };
    // By reference, because the spawned objects are stored in the array for the later loops.
    for (Case& c : cases) {
        c.go = pool.GetContruction(c.id, c.at, engine::Quaternion::identity());
        ASSERT_NE(c.go, nullptr) << c.name;
        c.log = pool.GetFuel(FuelID::Log, c.at + Vector3(0, 0.3f, 0));
        ASSERT_NE(c.log, nullptr);
        c.log->itemRb->SetIsKinematic(true);  // it stays where it was put, in the trigger
    }
    // Takes the survivor far from all four constructions before their contacts are read.
    Teleport(Vector3(0, 1, -40), 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collider* trigger = EffectTrigger(c.go);
        ASSERT_NE(trigger, nullptr);
        // Guards the next check: a construction outside the fire's zone would not touch it
        // whatever its layer.
        EXPECT_LT(Vector3::Distance(c.at, fire->transform()->position()), 9.0f) << "inside the fire's zone";
        EXPECT_FALSE(Touching(trigger, fireZone));
        int lying = 0;
        for (Collider* l : c.log->GetComponentsInChildren<Collider>()) {
            // Counts log colliders whose bounds cross the trigger's. At least one must, so that
            // the missing contact comes from filtering and not from distance.
            lying += trigger->bounds().Intersects(l->bounds());
            EXPECT_FALSE(Touching(trigger, l));
        }
        EXPECT_GT(lying, 0) << "the log lies in it";
        for (int layer : LayersMet(trigger)) EXPECT_TRUE(layer == kSurvivorLayer || layer == content::kCreatureLayer) << layer;
    }

    // The indexes here and below follow the order of the cases array, so reordering it breaks
    // these lookups.
    auto* pad = cases[0].go->GetComponent<BoostPad>();
    auto* crate = cases[1].go->GetComponent<AmmoCrate>();
    auto* torch = cases[2].go->GetComponent<Torch>();
    // The trap is left out and kept unsprung for the wolf below. Copying the cases is harmless, as
    // only their pointers and positions are read.
    for (const Case& c : {cases[0], cases[1], cases[2]}) {
        SCOPED_TRACE(c.name);
        Teleport(c.at + c.standAt, 0.3);
        EXPECT_TRUE(Touching(EffectTrigger(c.go), Survivor()));
        for (int layer : LayersMet(EffectTrigger(c.go))) EXPECT_EQ(layer, kSurvivorLayer);
    }
    // The loop above ended at the torch, so the survivor goes back to each construction and its
    // effect is read while they stand there.
    Teleport(cases[0].at + cases[0].standAt, 0.3);
    EXPECT_TRUE(pad->progressFillCoroutine) << "the ring fills";
    Teleport(cases[1].at + cases[1].standAt, 0.3);
    EXPECT_TRUE(crate->modelOutline->enabled()) << "the crate offers its ammunition";
    Teleport(cases[2].at + cases[2].standAt, 0.3);
    EXPECT_TRUE(torch->playerCheck);
    // Moves the survivor away before the wolf arrives, so the trap has the creature to react to.
    Teleport(Vector3(0, 1, -40), 0.3);

    engine::GameObject* wolf = pool.GetEnemy(EnemyID::Wolf, cases[3].at);
    ASSERT_NE(wolf, nullptr);
    auto* e = wolf->GetComponent<Enemy>();
    e->SetInfor();
    RunFor(0.2, 0.05f);
    EXPECT_TRUE(e->stuned) << "the trap springs on the creature";
    // A sprung trap goes inactive, so it must not be used after this point.
    EXPECT_FALSE(cases[3].go->activeInHierarchy());
}

// The strike's ground ray finds the ground, and the bodies standing on it, not the effect areas:
// a bolt on a pad stands where it stands on bare ground; on a crate it stands on the crate.
TEST_F(TriggerLayersTest, AStrikeLandsThroughAnEffectAreaOnTheGroundAndOnAConstructionsBody) {
    ASSERT_TRUE(StartGame());
    std::vector<Hollowmere::ThunderStrikeScript*> bolts = engine::FindObjectsOfType<Hollowmere::ThunderStrikeScript>(true);
    // Exactly one bolt script is expected; this also makes the front() call below valid.
    ASSERT_EQ(bolts.size(), 1u);
    Hollowmere::ThunderStrikeScript* thunder = bolts.front();
    thunder->strikePlayerPercent = 100;  // every strike aims at the survivor
    auto& pool = Tarnwick::GameManager::Instance()->objectPool;
    // In the open past the camp, away from its sensors and from trees.
    const Vector3 pad(-6, 0, 17), crate(-2, 0, 17);
    ASSERT_NE(pool.GetContruction(GlobalItemID::Boost_Pad, pad, engine::Quaternion::identity()), nullptr);
    ASSERT_NE(pool.GetContruction(GlobalItemID::Ammo_Crate, crate, engine::Quaternion::identity()), nullptr);
    struct Case {
        const char* name;
        Vector3 at;
        float bolt;
    };
    // Read from the map object so that the expected height follows the scene if its ground is
    // moved.
    const float ground = hub->_mapManager->mapGround->transform()->position().y;
    // The survivor stands at height 1 on the bare ground and on the pad, and both expect the bolt
    // at the ground's height: the pad's trigger area must not stop the ray. Over the crate they
    // stand at 1.5, and the bolt is expected at the y the crate was placed at, 0.
    for (const Case& c : {Case{"bare ground", {-10, 1, 17}, ground}, Case{"on the pad", pad + Vector3(0, 1, 0), ground},
                          Case{"on the crate", crate + Vector3(0, 1.5f, 0), crate.y}}) {
        SCOPED_TRACE(c.name);
        Teleport(c.at, 0.3);
        // Comes after the teleport because the strike aims at where the survivor is.
        thunder->ActivateLightning();
        // On failure the message names the object the ray hit, or "none" when it has no collider
        // to name.
        EXPECT_FLOAT_EQ(thunder->strikePos.y, c.bolt) << (thunder->raycastHit.collider() ? thunder->raycastHit.collider()->gameObject()->name() : "none");
    }
}

}  // namespace
