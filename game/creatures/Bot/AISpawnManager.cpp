/*
 * Fills the camp with bots at scene start and then changes their number by one random roll per
 * interval. Start finds the campfire, places the first bots and starts the Populate coroutine,
 * which passes each draw to Roll. Bots come from and go back to the object pool, while activeAIs
 * keeps a reference to each one placed, so counting and removal must skip the inactive ones.
 */
#include "game/creatures/Bot/AISpawnManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Boss/BossController.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/world/Campfire/CampfireScript.h"

using engine::Vector3;

namespace {
bool Living(const PlayerAI* ai) { return ai && ai->gameObject()->activeInHierarchy() && !ai->_IsDie(); }
}  // namespace

void AISpawnManager::Start() {
    auto* hub = Tarnwick::GameController::Instance();
    if (CampfireScript* fire = hub ? hub->Campfire() : nullptr) campfire = fire->transform();
    // The integer Range leaves out its upper bound: 3, 4 or 5 bots.
    const int n = engine::Random::Range(3, 6);
    for (int i = 0; i < n; ++i) SpawnAI();
    StartCoroutine(Populate());
}

engine::Routine AISpawnManager::Populate() {
    for (;;) {
        co_await engine::WaitForSeconds{interval};
        Roll(engine::Random::value());
    }
}

// A draw of 0.2 is below kRemoveChance and removes a bot; 0.7 adds one unless the camp is full.
void AISpawnManager::Roll(float draw) {
    if (draw < kRemoveChance) {
        RemoveAI();
    } else if (IsFull()) {
        engine::Debug::Log("Roll = SPAWN nhưng đang FULL → bỏ qua");
    } else {
        SpawnAI();
    }
}

PlayerAI* AISpawnManager::SpawnAI() {
    auto* gm = Tarnwick::GameManager::Instance();
    if (!gm || !campfire) return nullptr;
    const float r = engine::Random::Range(minRadius, maxRadius);
    engine::Vector2 d = engine::Random::insideUnitCircle();
    // Normalising puts the bot on a ring instead of anywhere in the disk: a draw of (0.3, 0.4)
    // becomes (0.6, 0.8), and with r = 5 the offset is (3, 0, 4). A draw too short to normalise
    // gives no offset.
    d = d.magnitude() > 1e-5f ? d.normalized() : engine::Vector2(0, 0);
    Vector3 at = campfire->position() + Vector3(d.x * r, 0, d.y * r);
    // One of six headings, 0 to 300 degrees in steps of 60.
    const auto turn = engine::Quaternion::Euler(0, 60.0f * static_cast<float>(engine::Random::Range(0, 6)), 0);
    engine::GameObject* go = gm->objectPool.GetPlayerAI(at, turn);
    PlayerAI* ai = go ? go->GetComponent<PlayerAI>() : nullptr;
    if (!ai) return nullptr;
    // Off the mesh its agent would never move: it steps onto the nearest point.
    engine::NavMeshHit hit;
    if (ai->_agent && engine::NavMesh::SamplePosition(at, hit, kMeshReach, engine::NavMesh::AllAreas)) ai->_agent->Warp(hit.position);
    ai->SetInfor();
    bool listed = false;
    // The pool can hand back a bot that is already listed. A second entry would count it twice in
    // AliveCount and double its odds of being removed.
    for (const auto& ref : activeAIs) listed |= ref.get() == ai;
    if (!listed) activeAIs.emplace_back(ai);
    return ai;
}

void AISpawnManager::RemoveAI() {
    if (activeAIs.empty()) return;
    auto* hub = Tarnwick::GameController::Instance();
    const IBossTarget* hunted = hub && hub->BossController ? hub->BossController->Target() : nullptr;
    scratch_.clear();
    for (const auto& ref : activeAIs) {
        PlayerAI* ai = ref.get();
        // Inactive bots stay in the list after going back to the pool, so they must be passed over
        // here.
        if (!ai || ai->_IsTarget || !ai->gameObject()->activeInHierarchy()) continue;
        if (hunted && static_cast<const IBossTarget*>(ai) == hunted) continue;  // the boss's pick stays till night
        scratch_.push_back(ai);
    }
    // With no bot free to go, the roll changes nothing.
    if (scratch_.empty()) return;
    PlayerAI* gone = scratch_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(scratch_.size())))];
    if (auto* gm = Tarnwick::GameManager::Instance()) gm->objectPool.DestroyPlayerAI(gone->gameObject());
}

bool AISpawnManager::IsFull() const { return AliveCount() >= maxAI; }

// Dead bots do not count even while still active, so they leave room for new ones.
int AISpawnManager::AliveCount() const {
    int n = 0;
    for (const auto& ref : activeAIs) n += Living(ref.get());
    return n;
}
