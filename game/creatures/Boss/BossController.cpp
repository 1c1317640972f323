/*
 * Runs the boss hunt from choice of target to return. SetTarget fills _target, each tick then
 * checks whether that target is exposed and tries to spawn, and BossReturn pools whatever is out
 * and clears _target, which stops the ticks from spawning until a new target is set. The spawn
 * flags are shared by these steps: they are set only after a boss was really obtained, so a failed
 * attempt is repeated on a later tick.
 */
#include "game/creatures/Boss/BossController.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/BossWorld.h"
#include "game/creatures/Boss/IBossTarget.h"
#include "game/creatures/Boss/Santa.h"
#include "game/creatures/Boss/States/BossEscapeState.h"
#include "game/creatures/Bot/AISpawnManager.h"
#include "game/creatures/PlayerAI/PlayerAI.h"

using engine::Vector3;

namespace {
constexpr int kSpawnTries = 10;

std::string Point(const Vector3& p) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z); }

Tarnwick::pThirdPersonController* Player() {
    auto* hub = Tarnwick::GameController::Instance();
    return hub ? hub->_pThirdPersonController.get() : nullptr;
}
}  // namespace

void BossController::Start() {
    // Centres this object on the campfire, so its trigger events tell whether the player is near
    // the fire.
    if (Camfire) transform()->SetPosition(Camfire->position());
}

IBossTarget* BossController::Target() const { return dynamic_cast<IBossTarget*>(_target.get()); }

void BossController::SetTarget() {
    IBossTarget* t = GetTarget();
    // A failed or null cast leaves no target, and HandleSpawnBoss then does nothing.
    _target = dynamic_cast<engine::Component*>(t);
    engine::Debug::LogFormat("[BossController] tonight's target: {}", _target ? _target->gameObject()->name() : "none");
}

IBossTarget* BossController::GetTarget() const {
    const float draw = engine::Random::value();
    auto* hub = Tarnwick::GameController::Instance();
    // With a chance of 0.3, a draw of 0.2 looks for a bot and one of 0.5 takes the player. At the
    // default 0 no draw is low enough. If no living, active bot is found, the player is hunted
    // after all.
    if (draw < botTargetChance && hub && hub->_spawnManager) {
        std::vector<IBossTarget*> bots;
        for (const auto& ai : hub->_spawnManager->activeAIs)
            if (ai && ai->gameObject()->activeInHierarchy() && !ai->IsDead()) bots.push_back(ai.get());
        // The integer Range leaves out its upper bound, so the index stays inside the list.
        if (!bots.empty()) return bots[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bots.size())))];
    }
    return Player();
}

bool BossController::TargetIsPlayer() const {
    IBossTarget* t = Target();
    // Both sides are compared as IBossTarget pointers, since the same object can have different
    // addresses under different base types. Without a player the result is false.
    return t && t == static_cast<IBossTarget*>(Player());
}

void BossController::BossEscape() {
    // A wolf already escaping is left alone, so a repeated call does not restart its run.
    if (spawned && boss && boss->currentState != EnemyState::Escape) boss->ChangeState<BossEscapeState>();
}

void BossController::BossReturn() {
    // A chase cut short (a stun, then the return) never ran the escape's stop: the bot would wait
    // by the fire as hunted for good.
    if (IBossTarget* t = Target(); t && !TargetIsPlayer() && t->IsTarget()) t->WoftStopHunt();
    if (spawned && boss) {
        // Cleared before the hand-over, so a call that came back in here would not return the same
        // boss twice.
        spawned = false;
        boss->BossReturnPool();
    }
    if (SantaSpawned && santa) {
        SantaSpawned = false;
        santa->BossReturnPool();
    }
    // Must come last: the stop-hunt call above still needs the target.
    _target = nullptr;
}

void BossController::OnTriggerEnter(engine::Collider* other) {
    if (other && other->CompareTag("Player")) PlayerOutSZ = false;
}

void BossController::OnTriggerExit(engine::Collider* other) {
    if (other && other->CompareTag("Player")) PlayerOutSZ = true;
}

void BossController::OnTickableUpdated(float) { HandleSpawnBoss(); }

void BossController::HandleSpawnBoss() {
    IBossTarget* t = Target();
    if (!t || !bossworld::NightEvents()) return;
    if (!TargetIsPlayer()) {
        // A bot that died or left the map before the wolf came is no target any more.
        auto* c = dynamic_cast<engine::Component*>(t);
        if (t->IsDead() || !c || !c->gameObject()->activeInHierarchy()) return;
    }
    // The player's position is known from this object's own trigger events, a bot's from its
    // InCampFire state.
    const bool outside = TargetIsPlayer() ? PlayerOutSZ : !t->InCampFire();
    if (outside) SpawnBoss();
}

void BossController::SpawnBoss() {
    auto* hub = Tarnwick::GameController::Instance();
    auto* gm = Tarnwick::GameManager::Instance();
    IBossTarget* t = Target();
    if (!hub || !gm || !t || !t->TargetTransform()) return;
    if (!hub->_timeController || !hub->_timeController->allowBossSpawn) return;
    MapBoundary* snow = bossworld::SnowLand();
    const bool noel = hub->isNoelEvent;
    auto* player = Player();
    const bool playerInSnow = snow && player && snow->IsInside(player->transform()->position());
    const Vector3 at = t->TargetTransform()->position();

    // Santa depends on the event or on where the player stands, not on who is hunted, so he can
    // appear during a hunt for a bot.
    if ((noel || playerInSnow) && !SantaSpawned) {
        std::optional<Vector3> pos;
        if (noel)
            pos = FindValidSpawnPosition(at);
        else if (snow)
            pos = FindValidSpawnSantaPosition(snow->GetClosestInsidePoint(at));
        engine::GameObject* go = pos ? gm->objectPool.GetSanta(*pos) : nullptr;
        if (Santa_* s = go ? go->GetComponent<Santa_>() : nullptr) {
            santa = s;
            engine::Debug::LogFormat("[BossController] Santa spawned at {}", Point(*pos));
            s->SetInfor();
            s->SetController(this);
            SantaSpawned = true;
        }
    }

    // The wolf stays away during the Noel event and while the player is in the snow.
    // spawnedInthisNight outlives BossReturn, so a wolf sent back does not come again through a
    // new target.
    if (spawned || spawnedInthisNight || noel || playerInSnow) return;
    // A target inside the snow land is replaced by the nearest point outside it, so the search
    // starts on the wolf's side of the border.
    const std::optional<Vector3> pos = FindValidSpawnPosition(snow ? snow->GetClosestOutsidePoint(at) : at);
    if (!pos) return;  // tried again next tick rather than at the camp
    engine::GameObject* go = gm->objectPool.GetBoss(*pos);
    Boss_* wolf = go ? go->GetComponent<Boss_>() : nullptr;
    if (!wolf) return;
    boss = wolf;
    engine::Debug::LogFormat("[BossController] The wolf spawned at {}", Point(*pos));
    wolf->SetInfor();
    wolf->SetController(this);
    spawned = true;
    spawnedInthisNight = true;
    // Told only after the wolf has really spawned; BossReturn makes the matching stop call for a
    // bot.
    t->WoftStartHunt();
}

std::optional<Vector3> BossController::TryPoints(const Vector3& base) const {
    const float radius = TargetIsPlayer() ? 200.0f : 40.0f;
    const int zoneMask = engine::LayerMask::GetMask(kZoneLayer);
    for (int i = 0; i < kSpawnTries; ++i) {
        // The disc's x and y become ground x and z. The same radius also limits the snap to the
        // mesh, so for a bot the result may lie up to 40 + 40 = 80 units from the base.
        const engine::Vector2 d = engine::Random::insideUnitCircle() * radius;
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition(base + Vector3(d.x, 0, d.y), hit, radius, engine::NavMesh::AllAreas))
            continue;
        // An empty mask skips this test. Trigger colliders are counted too, so a zone made only of
        // triggers also rejects the point.
        if (zoneMask && engine::Physics::CheckSphere(hit.position, 0.5f, zoneMask, engine::QueryTriggerInteraction::Collide)) {
            engine::Debug::LogWarningFormat("BotPetWalking: Obstacle detected at {}, retrying...", Point(hit.position));
            continue;
        }
        return hit.position;
    }
    return std::nullopt;
}

std::optional<Vector3> BossController::FindValidSpawnPosition(const Vector3& base) const {
    std::optional<Vector3> p = TryPoints(base);
    // The world origin is the camp: no point found means no boss this tick.
    if (!p) return std::nullopt;
    // The search radius can reach across the border, so a point found in the snow is moved back
    // out.
    if (bossworld::InSnowLand(*p)) p = bossworld::SnowLand()->GetClosestOutsidePoint(*p);
    return p;
}

Vector3 BossController::FindValidSpawnSantaPosition(const Vector3& base) const {
    MapBoundary* snow = bossworld::SnowLand();
    std::optional<Vector3> p = TryPoints(base);
    if (!snow) return p ? *p : base;
    // Unlike the wolf's search this one returns a point even when the tries fail: the place inside
    // the snow land closest to the world origin.
    return snow->GetClosestInsidePoint(p ? *p : Vector3::zero());
}
