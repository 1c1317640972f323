/*
 * Takes a tree from its first hit to its removal. ReceiveDamage counts down the hits and either
 * shakes the tree or fells it; felling hands the trunk to physics and starts a chain of coroutines
 * that waits for it to settle, drops the logs and gives the tree back to the pool. Init has to run
 * while the tree stands at rest, because it records the positions that the shake and a later reuse
 * return to.
 */
#include "game/world/Tree/TreeScript.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTween.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Event/ChangeNoelEvent.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Map/EnvironmentManager.h"
#include "packages/core/EventManager/EventManager.h"

void TreeScript::Init() {
    ChangeCollision(true);
    og_yPos = transform()->localPosition().y;
    ogRecorded_ = true;
    if (treeBodyRb) treeBodyOG_Pos = treeBodyRb->transform()->localPosition();
    if (auto* gm = Tarnwick::GameManager::Instance()) {
        // Types 3 to 5 read the small-tree row, the others the big-tree row. Without a row the
        // tree drops no logs.
        const RawTree* row = gm->GetTreeData(IsSmallTree(treeType) ? TreeSize::Small_Tree : TreeSize::Big_Tree);
        logsToSpawn = row ? row->MinimumLogDrop : 0;
    }
}

void TreeScript::OnEnable() {
    // Runs only after an earlier OnDisable. The trunk has to be made kinematic before it is moved
    // back, or physics could carry it off again.
    if (reuse) {
        reuse = false;
        ChangeCollision(true);
        if (treeBodyRb) treeBodyRb->transform()->SetLocalPosition(treeBodyOG_Pos);
        _isSelected = false;
        _unValiable = false;
    }
    if (!subscribed_) {
        subscribed_ = true;
        Ostrel::Core::EventManager::Instance().AddListener<ChangeNoelEvent>(this, &TreeScript::OnChangeEventNoel);
    }
}

void TreeScript::OnDisable() {
    reuse = true;
    if (subscribed_) {
        subscribed_ = false;
        Ostrel::Core::EventManager::Instance().RemoveListener<ChangeNoelEvent>(this, &TreeScript::OnChangeEventNoel);
    }
}

// True is the standing tree: one collider for the whole, the trunk kinematic and asleep. False is
// the felled tree: separate base and body colliders and a trunk driven by physics.
void TreeScript::ChangeCollision(bool enableCollision) {
    if (treeCollider) treeCollider->SetEnabled(enableCollision);
    if (treeBaseCollider) treeBaseCollider->SetEnabled(!enableCollision);
    if (treeBodyCollider) treeBodyCollider->SetEnabled(!enableCollision);
    if (engine::Rigidbody* body = treeBodyRb.get()) {
        body->SetIsKinematic(enableCollision);
        if (enableCollision)
            body->Sleep();
        else
            body->WakeUp();
    }
}

void TreeScript::ReceiveDamage(GlobalItemID weapon, bool isPlayer) {
    auto* gm = Tarnwick::GameManager::Instance();
    // treeHp is the number of hits left for the current weapon, not a lasting health. With a count
    // of 3 the hits leave 2, 1 and 0, and the third fells the tree; changing weapon after two hits
    // loads the new weapon's full count.
    if (previouslyUsedWeapon == GlobalItemID::None || previouslyUsedWeapon != weapon) {
        previouslyUsedWeapon = weapon;
        // A weapon without a row cannot chop.
        const RawWP* row = gm ? gm->GetWeaponData(weapon) : nullptr;
        treeHp = row ? static_cast<float>(IsSmallTree(treeType) ? row->SmallTreeChop : row->BigTreeChop) : 0.0f;
    }
    // Reached with a missing game manager, a missing row or a count of 0; the tree then takes no
    // hit.
    if (treeHp <= 0) {
        if (UIMainManager* ui = UIMainManager::Instance(); ui && ui->warningPanel)
            ui->warningPanel->ShowWarningFade("You need a better axe!", WarningType::NeedBetterAxe, true, 0.2f);
        return;
    }
    treeHp -= 1;
    if (treeHp <= 0)
        ChoppedDown(isPlayer);
    else
        BeingHitAnimation();
}

void TreeScript::BeingHitAnimation() {
    engine::Transform* t = transform();
    // Recorded once: a tree standing at height 0 must not take a shaken height as its own.
    if (!ogRecorded_) {
        og_yPos = t->localPosition().y;
        ogRecorded_ = true;
    }
    // An unfinished shake must stop before the height is reset, or it would go on moving the tree
    // away from rest.
    beingHitAnimation.Kill();
    // Down and back as one tween from the resting height: nothing is built when it turns.
    engine::Vector3 rest = t->localPosition();
    rest.y = og_yPos;
    t->SetLocalPosition(rest);
    // Two loops of 0.05 s: 0.005 down, then back up, 0.1 s in all.
    beingHitAnimation = engine::TransformTween::LocalMoveY(t, og_yPos - 0.005f, 0.05f)
                            .SetEase(engine::Ease::Linear)
                            .SetLoops(2, engine::LoopType::Yoyo);
}

void TreeScript::ChoppedDown(bool IsPlayer) {
    // Comes before the push below, since a kinematic body does not respond to forces.
    ChangeCollision(false);
    // The boosted amount has its own field so that logsToSpawn stays the base: 4 logs become 6
    // with the booster, and the next felling starts from 4 again.
    newLogsToSpawn = logsToSpawn;
    if (IsPlayer) {
        auto* hub = Tarnwick::GameController::Instance();
        if (hub && hub->LevelManager) hub->LevelManager->GainExpFromTree(IsBigTree());
        if (hub && hub->_boosterManager && hub->_boosterManager->extraWoodBoosterStatus)
            newLogsToSpawn = engine::Mathf::RoundToInt(static_cast<float>(logsToSpawn) * 1.5f);
    }
    if (engine::Rigidbody* body = treeBodyRb.get()) {
        engine::Vector2 p = engine::Random::insideUnitCircle();
        // A draw almost at the centre has no usable direction and gives no sideways push. Any
        // other is stretched to length 1, so the push has the same strength whichever way the tree
        // falls.
        engine::Vector3 dir = p.magnitude() > 1e-5f ? engine::Vector3(p.x, 0, p.y).normalized() : engine::Vector3::zero();
        body->AddForce(dir * 500.0f, engine::ForceMode::Impulse);
        // Ten times gravity is added to the velocity at once, so the trunk comes down hard instead
        // of tipping slowly.
        body->SetVelocity(body->velocity() + engine::Physics::gravity() * 10.0f);
    }
    _unValiable = true;
    StartCoroutine(WaitForTreeFall());
}

engine::Routine TreeScript::WaitForTreeFall() {
    // A trunk that has barely begun to move would pass the stillness test, so the test waits. With
    // the time-out the logs come after about 13 s at the latest.
    co_await engine::WaitForSeconds{3.0f};
    // A trunk that keeps rolling, or fell through the ground, breaks up after the time-out.
    fallGiveUp_ = engine::Time::timeAsDouble() + kStillTimeout;
    // Only `this` is captured: the compiler destroys a heavier temporary of a co_await twice.
    co_await engine::WaitUntil{[this] { return TrunkStill(); }};
    // The trunk is only hidden; SpawnItems still takes position and rotation from its transform.
    if (treeBodyRb) treeBodyRb->gameObject()->SetActive(false);
    SpawnItems();
    StartCoroutine(DespawnTree());
}

bool TreeScript::TrunkStill() const {
    // Compares the squared speed, so the limit is about 0.32 units per second. A missing trunk
    // counts as still, which lets the wait end.
    return !treeBodyRb || treeBodyRb->velocity().sqrMagnitude() < 0.1f || engine::Time::timeAsDouble() >= fallGiveUp_;
}

void TreeScript::SpawnItems() {
    auto* gm = Tarnwick::GameManager::Instance();
    if (!gm) return;
    engine::Transform* trunk = treeBodyRb ? treeBodyRb->transform() : transform();
    const engine::Vector3 base = trunk->position();
    const float r = logSpawnRadius;
    for (int i = 0; i < newLogsToSpawn; ++i) {
        const engine::Vector3 u = engine::Random::insideUnitSphere();
        // With radius 5 the height offset is drawn from -5 to 5 but held to 3.5 to 5, so logs
        // always start above the trunk: a draw of 0.2 gives 1 and is raised to 3.5.
        const engine::Vector3 place = base + engine::Vector3(u.x * r, engine::Mathf::Clamp(u.y * r, 3.5f, 5.0f), u.z * r);
        Item* log = gm->objectPool.GetFuel(FuelID::Log, place);
        if (!log) continue;
        log->transform()->SetPosition(place);
        log->transform()->SetRotation(trunk->rotation());
    }
}

engine::Routine TreeScript::DespawnTree() {
    co_await engine::WaitForSeconds{0.2f};
    auto* hub = Tarnwick::GameController::Instance();
    // Taken off the available list before it goes to the pool, so GetRandomTree cannot hand out a
    // pooled tree.
    if (hub && hub->_mapManager && hub->_mapManager->environment) hub->_mapManager->environment->ReportChoppedTree(this);
    if (auto* gm = Tarnwick::GameManager::Instance())
        gm->objectPool.DestroyTree(treeType, gameObject());
    else
        gameObject()->SetActive(false);
}

void TreeScript::OnChangeEventNoel(ChangeNoelEvent&) {
    auto* hub = Tarnwick::GameController::Instance();
    // Without a hub the switch counts as off. The snow and normal parts get opposite states, so
    // one look replaces the other.
    const bool noel = hub && hub->isNoelEvent;
    if (SnowBase) SnowBase->SetActive(noel);
    if (SnowStump) SnowStump->SetActive(noel);
    if (NormalBase) NormalBase->SetActive(!noel);
    if (NormalStump) NormalStump->SetActive(!noel);
}
