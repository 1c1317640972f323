/*
 * Checks which states each creature kind registers when it is created, and a few settings that go
 * with a kind. Expected key lists are put together from shared groups, a small factory adds the
 * component under test, and Make builds the object inside a lifecycle batch so its state machine
 * can be queried straight afterwards. The table test compares counts and lookups. The others cast
 * stored states to concrete classes, read the agent's avoidance settings, or run SetInfor against
 * the data row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/Santa.h"
#include "game/creatures/Boss/States/BossAtkState.h"
#include "game/creatures/Boss/States/BossChasingState.h"
#include "game/creatures/Boss/States/BossEscapeState.h"
#include "game/creatures/Boss/States/BossLightScareState.h"
#include "game/creatures/Boss/States/BossPatrolState.h"
#include "game/creatures/Boss/States/BossScareState.h"
#include "game/creatures/Boss/States/BossStunState.h"
#include "game/creatures/Boss/States/SantaChasingState.h"
#include "game/creatures/Enemy/Kinds/Alien.h"
#include "game/creatures/Enemy/Kinds/AlphaWolf.h"
#include "game/creatures/Enemy/Kinds/ArticFox.h"
#include "game/creatures/Enemy/Kinds/Bear.h"
#include "game/creatures/Enemy/Kinds/CrossBowCultist.h"
#include "game/creatures/Enemy/Kinds/Elite.h"
#include "game/creatures/Enemy/Kinds/Juggernaut.h"
#include "game/creatures/Enemy/Kinds/King.h"
#include "game/creatures/Enemy/Kinds/Mamoth.h"
#include "game/creatures/Enemy/Kinds/Pig.h"
#include "game/creatures/Enemy/Kinds/PolarBear.h"
#include "game/creatures/Enemy/Kinds/Rabit.h"
#include "game/creatures/Enemy/Kinds/SpearCultist.h"
#include "game/creatures/Enemy/Kinds/Wolf.h"
#include "game/creatures/Enemy/States/CampfireStates.h"
#include "game/creatures/Enemy/States/DangerAtkState.h"
#include "game/creatures/Enemy/States/DangerChasingState.h"
#include "game/creatures/Enemy/States/DangerPatrolState.h"
#include "game/creatures/Enemy/States/NormalChasingState.h"
#include "game/creatures/Enemy/States/NormalPatrolState.h"
#include "game/creatures/IState/PatrolState.h"
#include "game/creatures/IState/RoleKeys.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace {

using Keys = std::vector<std::type_index>;

// Expands the pack into one type_index per type, so KeysOf<PatrolState, ChaseState>() is a vector
// of two. The checks look keys up one by one and don't depend on their order.
template <class... K>
Keys KeysOf() {
    return {std::type_index(typeid(K))...};
}

const Keys kNormal = KeysOf<PatrolState, ChaseState>();
const Keys kDanger = KeysOf<PatrolState, ChaseState, AtkState>();
// Used only joined to kDanger below, so a campfire kind is expected to hold 3 + 5 = 8 keys.
const Keys kCampfire =
    KeysOf<CultistMoveToCampFire, CultistAtkCampFire, CultistAtkPlayerInCampFire, CultistOccupy, CultistRetreat>();
// Boss and Santa share this list of seven: Santa's own chasing state is stored under the
// BossChasingState key, so the keys don't differ.
const Keys kBoss = KeysOf<BossChasingState, BossAtkState, BossPatrolState, BossStunState, BossEscapeState,
                          BossScareState, BossLightScareState>();

// `a` is taken by value, so the append changes a copy and the shared lists stay as they are.
Keys Join(Keys a, const Keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of the kinds table. Make reads only the name and the factory, so tests that don't
// compare keys pass an empty list.
struct KindCase {
    const char* name;
    std::function<Enemy*(engine::GameObject*)> add;
    Keys keys;
};

// Gives every kind the same callable signature so that they fit in one table. The pointer is
// converted on return, so T must derive from Enemy.
template <class T>
std::function<Enemy*(engine::GameObject*)> Add() {
    return [](engine::GameObject* go) -> Enemy* { return go->AddComponent<T>(); };
}

class KindsTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override { SetUpScene(); }
    Enemy* Make(const KindCase& k) {
        auto* go = engine::GameObject::Create(k.name);
        engine::Lifecycle::Batch batch;  // the agent exists when the states are made
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        Enemy* e = k.add(go);
        // The batch lives until the function returns, so this assignment is done before it closes.
        e->_agent = agent;
        return e;
    }
};

TEST_F(KindsTest, EachKindRegistersItsKeysAtCreation) {
    const std::vector<KindCase> cases = {
        {"Pig", Add<Pig>(), kNormal},
        {"Rabit", Add<Rabit>(), kNormal},
        {"Wolf", Add<Wolf>(), kDanger},
        {"AlphaWolf", Add<AlphaWolf>(), kDanger},
        {"Bear", Add<Bear>(), kDanger},
        {"PolarBear", Add<PolarBear>(), kDanger},
        {"ArticFox", Add<ArticFox>(), kDanger},
        {"Mamoth", Add<Mamoth>(), kDanger},
        {"SpearCultist", Add<SpearCultist>(), Join(kDanger, kCampfire)},
        {"Elite", Add<Elite>(), Join(kDanger, kCampfire)},
        {"Juggernaut", Add<Juggernaut>(), Join(kDanger, kCampfire)},
        {"King", Add<King>(), Join(kDanger, kCampfire)},
        {"CrossBowCultist", Add<CrossBowCultist>(), Join(kDanger, kCampfire)},
        {"Alien", Add<Alien>(), Join(kDanger, kCampfire)},
        {"Boss", Add<Boss_>(), kBoss},
        {"Santa", Add<Santa_>(), kBoss},
    };
    for (const KindCase& k : cases) {
        SCOPED_TRACE(k.name);
        Enemy* e = Make(k);
        // The count finds extra registrations, which the lookups below can't see, and the lookups
        // find a wrong key behind a right count. Pig must give 2, Wolf 3, King 8 and Boss 7.
        EXPECT_EQ(e->states().count(), static_cast<int>(k.keys.size()));
        for (const auto& key : k.keys) EXPECT_NE(e->states().Get(key), nullptr) << StateMachine::KeyName(key);
    }
}

// Keys name a role and the stored object is the family's own class, so each state is looked up by
// role and cast to the concrete type. A dynamic_cast of null gives null, so an absent key fails
// the same check.
TEST_F(KindsTest, TheRoleKeysHoldEachFamilysOwnStates) {
    Enemy* pig = Make({"Pig", Add<Pig>(), {}});
    EXPECT_NE(dynamic_cast<NormalPatrolState*>(pig->states().Get<PatrolState>()), nullptr);
    EXPECT_NE(dynamic_cast<NormalChasingState*>(pig->states().Get<ChaseState>()), nullptr);
    Enemy* wolf = Make({"Wolf", Add<Wolf>(), {}});
    EXPECT_NE(dynamic_cast<DangerPatrolState*>(wolf->states().Get<PatrolState>()), nullptr);
    EXPECT_NE(dynamic_cast<DangerChasingState*>(wolf->states().Get<ChaseState>()), nullptr);
    EXPECT_NE(dynamic_cast<DangerAtkState*>(wolf->states().Get<AtkState>()), nullptr);
    Enemy* santa = Make({"Santa", Add<Santa_>(), {}});
    EXPECT_NE(dynamic_cast<SantaChasingState*>(santa->states().Get<BossChasingState>()), nullptr);
    Enemy* boss = Make({"Boss", Add<Boss_>(), {}});
    // Boss uses the same key as Santa with another class behind it, so here the cast has to give
    // null.
    EXPECT_EQ(dynamic_cast<SantaChasingState*>(boss->states().Get<BossChasingState>()), nullptr);
}

TEST_F(KindsTest, CampfireKindsTurnAvoidanceOffWithAPriorityFromOneTo98) {
    // Repeated so that a priority which differs between objects is sampled many times. Both bounds
    // are inclusive: 1 and 98 pass, 0 and 99 fail.
    for (int i = 0; i < 40; ++i) {
        Enemy* e = Make({"SpearCultist", Add<SpearCultist>(), {}});
        EXPECT_EQ(e->_agent->obstacleAvoidanceType(), engine::ObstacleAvoidanceType::NoObstacleAvoidance);
        EXPECT_GE(e->_agent->avoidancePriority(), 1);
        EXPECT_LE(e->_agent->avoidancePriority(), 98);
    }
    // The contrast case: a kind without the campfire states keeps some form of avoidance.
    Enemy* wolf = Make({"Wolf", Add<Wolf>(), {}});
    EXPECT_NE(wolf->_agent->obstacleAvoidanceType(), engine::ObstacleAvoidanceType::NoObstacleAvoidance);
}

TEST_F(KindsTest, SetInforEntersPatrolAndReadsTheKindsRow) {
    Enemy* bear = Make({"Bear", Add<Bear>(), {}});
    // The ID is set before SetInfor, and the expected row is fetched with the same ID.
    bear->enemyID = EnemyID::Bear;
    bear->SetInfor();
    const RawEnemy* row = gm->GetEnemyData(EnemyID::Bear);
    // Fatal, because the row is dereferenced next.
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(bear->health, row->HP);
    EXPECT_FLOAT_EQ(bear->Range, row->AtkRange);
    // The state is kept in two places, the state machine and the currentState field, and both must
    // say patrol.
    EXPECT_TRUE(bear->states().IsCurrent<PatrolState>());
    EXPECT_EQ(bear->currentState, EnemyState::Patrol);
}

}  // namespace
