/*
 * Drives one pooled wolf through its lives. SetInfor starts a life in the chase state,
 * SetController supplies the target, and the campfire's triggers then switch the wolf to scare or
 * stun while the fire burns. The inSideCF and scare flags carry the fire's effect between trigger
 * calls, and ReturnThrough ends a life by stopping the agent and handing the object to its pool.
 */
#include "game/creatures/Boss/Boss.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Boss/BossController.h"
#include "game/creatures/Boss/BossWorld.h"
#include "game/creatures/Boss/IBossTarget.h"
#include "game/creatures/Boss/States/BossAtkState.h"
#include "game/creatures/Boss/States/BossChasingState.h"
#include "game/creatures/Boss/States/BossEscapeState.h"
#include "game/creatures/Boss/States/BossLightScareState.h"
#include "game/creatures/Boss/States/BossPatrolState.h"
#include "game/creatures/Boss/States/BossScareState.h"
#include "game/creatures/Boss/States/BossStunState.h"

namespace {
// Hashed once at start-up, so the animation update does not look the parameters up by string.
const int kStun = engine::Animator::StringToHash("Stun");
const int kBlendMove = engine::Animator::StringToHash("Blend_Move_ID");
}  // namespace

// Casts across from component to interface; the result is null when there is no target or it is
// not an IBossTarget, so callers must test it.
IBossTarget* Boss_::Target() const { return dynamic_cast<IBossTarget*>(target.get()); }

void Boss_::RegisterStates() { RegisterBossStates(std::make_unique<BossChasingState>(this)); }

void Boss_::RegisterBossStates(std::unique_ptr<BossChasingState> chase) {
    // The key is the base chase type, so the ChangeState call in StartLife reaches whichever chase
    // variant was passed in.
    AddState<BossChasingState>(std::move(chase));
    AddState<BossAtkState>(std::make_unique<BossAtkState>(this));
    AddState<BossPatrolState>(std::make_unique<BossPatrolState>(this));
    AddState<BossStunState>(std::make_unique<BossStunState>(this));
    AddState<BossEscapeState>(std::make_unique<BossEscapeState>(this));
    AddState<BossScareState>(std::make_unique<BossScareState>(this));
    AddState<BossLightScareState>(std::make_unique<BossLightScareState>(this));
}

void Boss_::StartLife() {
    inSideCF = false;
    scare = false;
    Enemy::SetInfor();
    ChangeState<BossChasingState>();
}

void Boss_::SetInfor() {
    // Raised before StartLife, so anything the first state schedules already sees the number of
    // the new life.
    ++spawnSerial;
    StartLife();
}

void Boss_::SetController(BossController* c) {
    if (!controller) controller = c;
    // A pooled boss hunts tonight's target, not that of its first night.
    if (controller) target = controller->_target;
}

bool Boss_::PlayerInRange() const {
    IBossTarget* t = Target();
    // The controller's target is tested as well as this boss's own, because BossReturn clears only
    // the controller's and the reference kept here would outlive the hunt.
    if (!controller || !controller->Target() || !t || !t->TargetTransform()) return false;
    return engine::Vector3::Distance(transform()->position(), t->TargetTransform()->position()) < Range;
}

void Boss_::SetAnimation() {
    Enemy::SetAnimation();
    if (!animator || !animator->gameObject()->activeInHierarchy()) return;
    animator->SetBool(kStun, health > 0 && IsStunned);
    // The 0.2 damping eases the blend value toward Move_ID over several frames instead of jumping
    // to it.
    animator->SetFloat(kBlendMove, static_cast<float>(Move_ID), 0.2f, engine::Time::deltaTime());
}

void Boss_::BossReturnPool() { ReturnThrough(&ObjectPool::BossReturnPool); }

void Boss_::ReturnThrough(void (ObjectPool::*give)(engine::GameObject*)) {
    // The path is dropped before pooling so that the object does not carry it into its next life.
    if (_agent) {
        _agent->ResetPath();
        _agent->SetIsStopped(true);
    }
    if (auto* gm = Tarnwick::GameManager::Instance())
        (gm->objectPool.*give)(gameObject());
    else
        gameObject()->SetActive(false);
}

bool Boss_::AtPathEnd() const {
    // A path still being computed has no meaningful remaining distance, so a pending one does not
    // count as arrived.
    return _agent && !_isJumping && !_agent->pathPending() && _agent->remainingDistance() <= _agent->stoppingDistance();
}

void Boss_::EndHunt() {
    if (_agent) _agent->ResetPath();
    // Goes through the controller rather than straight to the pool, so that its spawn flags and
    // target are cleared too.
    if (controller) controller->BossReturn();
}

void Boss_::StopMoving() {
    if (!AgentUsable()) return;
    IsMoving = false;
    _agent->SetIsStopped(true);
    _agent->ResetPath();
}

void Boss_::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Campfire") || bossworld::FireOut()) return;
    // A wolf running off is not scared back: a run that crosses the fire's hit box would stand it
    // there again and again, and the daybreak send-off skips a wolf already running off.
    if (_states.IsCurrent<BossEscapeState>()) return;
    IBossTarget* t = Target();
    // The wolf is scared back only while its target shelters at the fire; otherwise the contact is
    // ignored.
    if (!_agent || !t || !t->InCampFire()) return;
    engine::Vector3 away = (transform()->position() - other->transform()->position()).normalized();
    // Pushes the wolf up to half a unit away on the ground plane. Standing at (3, 0, 4) from the
    // fire, the direction is (0.6, 0, 0.8) and the shift (0.3, 0, 0.4). Warp moves the agent
    // together with the transform.
    _agent->Warp(transform()->position() + engine::Vector3(away.x, 0, away.z) * 0.5f);
    ChangeState<BossScareState>();
}

namespace {
// Within 90 % of the sphere's world radius.
bool WithinFire(const engine::Vector3& at, const engine::SphereCollider& sphere) {
    const engine::Vector3 centre = sphere.transform()->TransformPoint(sphere.center());
    const engine::Vector3 s = sphere.transform()->lossyScale();
    // The largest axis sets the world radius: a radius of 5 under scale (1, 2, 1) gives 10, so the
    // limit is 9.
    const float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return engine::Vector3::Distance(at, centre) < sphere.radius() * scale * 0.9f;
}
}  // namespace

void Boss_::OnTriggerStay(engine::Collider* other) {
    if (!other || !other->CompareTag("Campfire") || bossworld::FireOut()) return;
    auto* sphere = dynamic_cast<engine::SphereCollider*>(other);
    if (!sphere) return;
    // Tested on each stay call because the trigger begins at the full radius, before the 90 % line
    // is crossed.
    if (WithinFire(transform()->position(), *sphere)) {
        inSideCF = true;
        // The flag is reset only by StartLife, so this stun and its sound happen once per life,
        // even if the wolf leaves and comes back.
        if (!scare) {
            ChangeState<BossStunState>();
            scare = true;
            if (auto* audio = Tarnwick::AudioManager::Instance()) audio->PlaySound(Tarnwick::SoundType::monsterScared);
        }
    } else {
        inSideCF = false;
    }
}

void Boss_::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Campfire")) return;
    // Leaving the fire's small hit box is no leaving of its zone.
    if (!dynamic_cast<engine::SphereCollider*>(other) && !bossworld::FireOut()) {
        CampfireScript* fire = bossworld::Fire();
        // After leaving the hit box, the position is measured against the zone's own sphere;
        // inSideCF is kept if the wolf is still within it.
        auto* zone = fire && fire->campfireZone ? fire->campfireZone->GetComponent<engine::SphereCollider>() : nullptr;
        if (zone && WithinFire(transform()->position(), *zone)) return;
    }
    inSideCF = false;
}
