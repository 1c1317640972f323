/*
 * Spawns, hides, revives and retires the creatures of one zone. The sensor calls SpawnEnemy and
 * ClearEnemy as the player comes and goes; the first successful spawn fills enemyList from the
 * pool, and later ones reuse the same objects. Between those calls the tick brings back single
 * creatures, while day events and CallBackWhenEnemyDie handle the death of a whole group. The
 * sensor's PlayerChecked decides whether the player counts as near, not the Player field.
 */
#include "game/creatures/GuardZone/GuardZone.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Item/Item.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/GuardZone/GuardZoneSensor.h"
#include "game/creatures/MissingKid/KidManager.h"
#include "packages/core/EventManager/EventManager.h"

using engine::Vector3;
using Ostrel::Core::EventManager;

namespace {
constexpr int kPriorityCount = 100;
}

void GuardZone::Awake() {
    // Priorities set beforehand are kept; only an empty list is filled with 0 to 99.
    if (priorities.empty()) {
        priorities.reserve(kPriorityCount);
        for (int i = 0; i < kPriorityCount; ++i) priorities.push_back(i);
    }
    enemyList.reserve(enemySpawn.size());
    respawnTimer = 0;
}

void GuardZone::OnEnable() {
    TickableBehaviour::OnEnable();
    EventManager::Instance().AddListener<PlayerRevive>(this, &GuardZone::OnPlayerRevive);
    if (AlienGroup) EventManager::Instance().AddListener<UpdateDay>(this, &GuardZone::OnUpdateDay);
    respawnTimer = 0;
}

void GuardZone::OnDisable() {
    TickableBehaviour::OnDisable();
    EventManager::Instance().RemoveListener<PlayerRevive>(this, &GuardZone::OnPlayerRevive);
    EventManager::Instance().RemoveListener<UpdateDay>(this, &GuardZone::OnUpdateDay);
}

void GuardZone::ShufflePriorities() {
    const int n = static_cast<int>(priorities.size());
    for (int i = 0; i < n; ++i) {
        // The upper bound n is left out, so j runs from i to n - 1 and an entry may stay where it
        // is. Starting at i rather than 0 keeps all orders equally likely.
        const int j = engine::Random::Range(i, n);
        std::swap(priorities[static_cast<std::size_t>(i)], priorities[static_cast<std::size_t>(j)]);
    }
}

Vector3 GuardZone::RandomPos() const {
    const Vector3 centre = transform()->position();
    const engine::Vector2 d = engine::Random::insideUnitCircle() * patrolRadius;
    engine::NavMeshHit hit;
    // The search radius is added to the random offset: with patrolRadius 5 the raw point lies up
    // to 5 from the centre and the mesh point up to 5 further. If no mesh is found, the centre
    // itself is returned.
    if (engine::NavMesh::SamplePosition(centre + Vector3(d.x, 0, d.y), hit, patrolRadius, engine::NavMesh::AllAreas))
        return hit.position;
    return centre;
}

void GuardZone::SpawnEnemy(bool skipDayCheck) {
    if (Custody) {
        if (!StartCustody()) return;
        // StartCustody has already ruled out a rescued child, so this fails only when the player
        // holds a key. The whole zone is then switched off, which also runs OnDisable and drops
        // its listeners.
        if (!NeedActive()) {
            ClearEnemy();
            gameObject()->SetActive(false);
            return;
        }
    } else if (AlienGroup) {
        // Both days start at 0, so a group that has not died yet passes. skipDayCheck bypasses the
        // wait.
        if (!skipDayCheck && currentDay < respawnDay) return;
    }

    if (enemyList.empty()) {
        auto* gm = Tarnwick::GameManager::Instance();
        if (!gm) return;
        for (const EnemySpawn& entry : enemySpawn) {
            // Reshuffled for each creature, so priorities[0] is a new random pick every time; two
            // creatures may draw the same value.
            ShufflePriorities();
            engine::GameObject* go = gm->objectPool.GetEnemy(entry.id, RandomPos());
            Enemy* e = go ? go->GetComponent<Enemy>() : nullptr;
            // An entry that yields no creature is skipped, so the group can be smaller than
            // enemySpawn. If none succeeds the list stays empty and the next call tries the pool
            // again.
            if (!e) continue;
            e->guardZone = this;
            e->SetInfor();
            if (Custody) e->SetMisstionTarget();
            if (e->_agent && !priorities.empty()) e->_agent->SetAvoidancePriority(priorities[0]);
            enemyList.emplace_back(e);
        }
        engine::Debug::LogFormat("[GuardZone] {} spawned {} creatures", gameObject()->name(), enemyList.size());
        return;
    }

    // A group that already exists is switched on as a whole, including members whose death had
    // deactivated them.
    for (const auto& ref : enemyList) {
        Enemy* e = ref.get();
        if (!e) continue;  // vanished with its scene or destroyed
        e->gameObject()->SetActive(true);
        e->SetInfor();
        e->transform()->SetPosition(RandomPos());
    }
}

void GuardZone::ClearEnemy() {
    for (const auto& ref : enemyList)
        if (Enemy* e = ref.get()) e->gameObject()->SetActive(false);
}

bool GuardZone::AllEnemyDie() const {
    // Vanished creatures are passed over, and an empty list gives true, so this also holds before
    // the first spawn.
    for (const auto& ref : enemyList)
        if (Enemy* e = ref.get(); e && e->health > 0) return false;
    return true;
}

bool GuardZone::KidSaved() const {
    auto* hub = Tarnwick::GameController::Instance();
    return hub && hub->kidManager && hub->kidManager->IsKidRescued(targetCustody);
}

bool GuardZone::StartCustody() const {
    auto* hub = Tarnwick::GameController::Instance();
    // Without a hub or clock the day counts as 0, so custody then starts only if DayStartCustody
    // is 0 or less.
    const int day = hub && hub->_timeController ? hub->_timeController->GetDay() : 0;
    return day >= DayStartCustody && !KidSaved();
}

bool GuardZone::NeedActive() const {
    auto* hub = Tarnwick::GameController::Instance();
    const int keys = hub && hub->_pThirdPersonController ? hub->_pThirdPersonController->KeyNumber : 0;
    const bool rescued = hub && hub->kidManager && hub->kidManager->IsKidRescued(targetCustody);
    return keys <= 0 && !rescued;
}

void GuardZone::OnTickableUpdated(float dt) {
    if (Custody || AlienGroup || !sensor || !sensor->PlayerChecked) return;
    // The timer also runs while nobody is dead and restarts at each expiry. With a cooldown of 10,
    // a creature that dies when the timer stands at 7 is back about 3 s later, and a second dead
    // one 10 s after that.
    respawnTimer += dt;
    if (respawnTimer < respawnCooldown) return;
    respawnTimer = 0;
    for (const auto& ref : enemyList) {
        Enemy* e = ref.get();
        if (!e || e->gameObject()->activeSelf()) continue;
        e->transform()->SetPosition(RandomPos());
        e->gameObject()->SetActive(true);
        e->SetInfor();
        return;
    }
}

void GuardZone::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    Player = other->transform();
}

void GuardZone::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    // Leaving the zone's own sphere makes the group lose sight of the player but keeps it active;
    // switching it off is left to the sensor's exit.
    Player = nullptr;
    for (const auto& ref : enemyList) {
        Enemy* e = ref.get();
        if (!e) continue;
        e->SawPlayer = false;
        if (e->HPBarParent) e->HPBarParent->SetActive(false);
    }
    respawnTimer = 0;
}

void GuardZone::OnPlayerRevive(PlayerRevive&) { StartCoroutine(ReviveCheck()); }

engine::Routine GuardZone::ReviveCheck() {
    co_await engine::WaitForSeconds{3.0f};
    // Looks at the sensor 3 s after the revival, not at the moment of it, so a player who is
    // inside by then keeps the group active.
    if (sensor && !sensor->PlayerChecked) ClearEnemy();
}

void GuardZone::OnUpdateDay(UpdateDay& e) {
    currentDay = e.day;
    // Covers a player who stays near while the day changes, since no new sensor entry would come.
    // Passing false keeps the respawnDay wait in force.
    if (sensor && sensor->PlayerChecked && AllEnemyDie()) SpawnEnemy(false);
}

void GuardZone::CallBackWhenEnemyDie(Enemy* enemy) {
    if (AlienGroup) {
        // With daysToRespawn 3, a group wiped out on day 4 gets respawnDay 7: days 4 to 6 refuse
        // to spawn it and day 7 allows it.
        if (AllEnemyDie()) respawnDay = currentDay + daysToRespawn;
        return;
    }
    // The dying creature's health must already be 0 or less when this is called, or AllEnemyDie
    // still counts it as alive.
    if (!AllEnemyDie() || !enemy) return;
    auto* gm = Tarnwick::GameManager::Instance();
    if (!gm) return;
    Item* key = gm->objectPool.GetOtherItem(IdConverter::ToOtherID(GlobalItemID::Key),
                                            enemy->transform()->position() + Vector3(0, 1.5f, 0));
    if (!key || !key->itemRb) return;
    const float x = engine::Random::Range(-1.0f, 1.0f), z = engine::Random::Range(-1.0f, 1.0f);
    // y is fixed at 1 before normalizing, so the key is thrown upwards whatever x and z are: (1,
    // 1, 1) becomes about (0.58, 0.58, 0.58).
    const Vector3 dir = Vector3(x, 1, z).normalized();
    key->itemRb->AddForce(dir * engine::Random::Range(3.0f, 6.0f), engine::ForceMode::Impulse);
    const float tx = engine::Random::Range(-100.0f, 100.0f), ty = engine::Random::Range(-100.0f, 100.0f),
                tz = engine::Random::Range(-100.0f, 100.0f);
    key->itemRb->AddTorque(Vector3(tx, ty, tz));
}
