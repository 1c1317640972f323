/*
 * Runs the bot through rounds that start from patrol and come back to it. Entering patrol empties
 * the loot list and calls DecidedState; the tree round then walks to a tree, chops it, scans for
 * items, walks to the loot and picks it up, going back to patrol when a step finds no target.
 * Feeding the fire, changing equipment and wandering are single states that return to patrol by
 * themselves. The states hand work on through the bot: _targetTree is kept from the walk into the
 * chop, the scan fills lootTarget, and TargetLoot is the item being fetched.
 */
#include "game/creatures/PlayerAI/States/WorkStates.h"

#include <span>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Event/AddBurnableToCampfire.h"
#include "game/core/Item/Item.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Bot/TreeListManager.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/creatures/PlayerAI/States/BotSteps.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/world/Campfire/CampfireScript.h"
#include "game/world/Tree/TreeScript.h"
#include "packages/core/EventManager/EventManager.h"

using engine::Vector3;
using namespace botsteps;

namespace {
void SetMove(PlayerAI* ai, bool on) {
    if (ai->_action) ai->_action->_IsMove = on;
}
void StopAgent(PlayerAI* ai) {
    if (ai->_agent) ai->_agent->SetIsStopped(true);
}
// Resetting the path asks for a valid agent, so this checks IsAgentValid, where StopAgent only
// checks that there is an agent.
void StopAndClear(PlayerAI* ai) {
    if (!ai->IsAgentValid()) return;
    ai->_agent->SetIsStopped(true);
    ai->_agent->ResetPath();
}
bool Active(const Item* item) { return item && item->gameObject()->activeInHierarchy(); }

// The nearest active item of the list (the earlier on a tie).
Item* NearestActive(PlayerAI* ai) {
    const Vector3 at = ai->transform()->position();
    Item* best = nullptr;
    float bestDistance = 0;
    for (const auto& ref : ai->lootTarget) {
        Item* item = ref.get();
        // Inactive entries are passed over but stay in the list, so the result can be null
        // although lootTarget is not empty; callers have to check both.
        if (!Active(item)) continue;
        const float d = Vector3::Distance(at, item->transform()->position());
        if (!best || d < bestDistance) {
            best = item;
            bestDistance = d;
        }
    }
    return best;
}

float Now() { return engine::Time::time(); }
}  // namespace

// ---- Patrol ----

void AIPatrolState::OnEnter() {
    AI->currentState = NPCState::Patrol;
    SetMove(AI, false);
    StopAgent(AI);
    // Emptied before the decision, so loot left over from an earlier round is not carried into the
    // next one.
    AI->lootTarget.clear();
    AI->DecidedState();
    if (AI->_agent) {
        AI->_agent->SetSpeed(8);
        AI->_agent->SetAcceleration(24);
    }
}

void AIPatrolState::OnExit() {
    // Lifts the stop set on entry: MoveToTreeState::ChooseTarget gives the agent a destination
    // without lifting it itself.
    if (AI->_agent) AI->_agent->SetIsStopped(false);
}

// ---- Move to a tree ----

void MoveToTreeState::OnEnter() {
    AI->currentState = NPCState::MoveToTree;
    AI->lootTarget.clear();
    if (!AI->IsAgentValid()) return;
    // A tree still held must be let go first, because ChooseTarget overwrites _targetTree and the
    // old one could no longer be released.
    AI->ReleaseTree();
    toChop_ = false;
    ChooseTarget();
    _hasStartedMove = false;
    _stuckTimer = 0;
    _lastPosition = AI->transform()->position();
    AI->ShowWeapon(AI->_currentAxe);
}

// Takes up to maxTries offers from the tree lists and keeps the first one the bot's axe can fell.
// An empty offer uses up a try as well. Without a hub or tree lists the loop does not run at all,
// and the bot goes back to patrol just as it does after five refusals.
void MoveToTreeState::ChooseTarget() {
    auto* hub = Tarnwick::GameController::Instance();
    auto* gm = Tarnwick::GameManager::Instance();
    TreeListManager* lists = hub ? hub->_treeListManager.get() : nullptr;
    const RawWP* axe = gm ? gm->GetWeaponData(AI->_currentAxe) : nullptr;
    // With no manager or no data for the axe this is false, and only trees that are not big are
    // accepted.
    const bool chopsBig = axe && axe->BigTreeChop > 0;
    TreeScript* tree = nullptr;
    for (int i = 0; i < maxTries && lists && !tree; ++i) {
        TreeScript* offered = lists->GetRandomTree(RollTreeLevel(), kPriorityRadius);
        if (!offered) continue;
        if (!offered->IsBigTree() || chopsBig) {
            tree = offered;
        } else {
            offered->IsSelected(false);  // another bot with a better axe may take it
        }
    }
    if (!tree) {
        engine::Debug::LogWarning("[MoveToTreeState] Không tìm được cây hợp lệ sau 5 lần thử");
        AI->ChangeState<AIPatrolState>();
        return;
    }
    AI->_targetTree = tree;
    if (!AI->IsAgentValid()) return;
    // The agent is sent to a point found near the tree, not to the tree's own position. If there
    // is no such point, the tree is released before patrol, so that it does not stay reserved by a
    // bot that cannot reach it.
    if (auto point = PointNear(tree->transform()->position())) {
        AI->_agent->ResetPath();
        AI->_agent->SetDestination(*point);
        return;
    }
    engine::Debug::LogWarning("[MoveToTreeState] Không tìm được NavMesh gần " + tree->gameObject()->name());
    AI->ReleaseTree();
    AI->ChangeState<AIPatrolState>();
}

void MoveToTreeState::Execute() {
    if (!AI->IsAgentValid()) return;
    FirstMove(*AI, _hasStartedMove);
    engine::NavMeshAgent& agent = *AI->_agent;
    // While the path is still being worked out there is no settled distance to test, so the
    // arrival and stuck checks wait.
    if (agent.pathPending()) return;
    OffMeshLink(*AI);
    if (agent.hasPath() && agent.remainingDistance() <= kArrival) {
        SetMove(AI, false);
        agent.SetIsStopped(true);
        // Must be set before ChangeState: OnExit reads it to decide whether the tree is kept for
        // the chop.
        toChop_ = true;
        AI->ChangeState<ChopTreeState>();
        return;
    }
    if (Stuck(*AI, _lastPosition, _stuckTimer, STUCK_THRESHOLD, STUCK_DURATION)) GiveUp();
}

void MoveToTreeState::GiveUp() {
    if (AI->IsAgentValid()) AI->_agent->ResetPath();
    AI->ReleaseTree();
    AI->ChangeState<AIPatrolState>();
}

void MoveToTreeState::OnExit() {
    _hasStartedMove = false;
    _stuckTimer = 0;
    // Only the chop keeps the tree; any other way out frees it for the other bots.
    if (!toChop_) AI->ReleaseTree();
    toChop_ = false;
}

// ---- Chop ----

void ChopTreeState::OnEnter() {
    AI->currentState = NPCState::ChopTree;
    _isChopDone = false;
    _cooldownTimer = 0;
}

void ChopTreeState::Execute() {
    TreeScript* tree = AI->_targetTree.get();
    // A tree that vanishes before it is felled ends the visit. Once the chop is done the reference
    // may be empty, as the cooldown below does not use the tree.
    if (!tree && !_isChopDone) {
        AI->ChangeState<AIPatrolState>();
        return;
    }
    if (_isChopDone) {
        if (_cooldownTimer > 0)
            _cooldownTimer -= engine::Time::deltaTime();
        else
            AI->ChangeState<ScanItemState>();
        return;
    }
    // The tree counts as finished from here on. The bot stays in this state for kCooldown, six
    // seconds, before it scans for items.
    if (tree->UnValiable()) {
        _isChopDone = true;
        _cooldownTimer = kCooldown;
        return;
    }
    engine::Transform* self = AI->transform();
    Vector3 offset = tree->transform()->position() - self->position();
    offset.y = 0;
    // A bot standing on the tree's spot has no direction to face, and a vector of almost no length
    // gives no usable rotation. The height was dropped above so that the bot turns without
    // tilting.
    if (offset.sqrMagnitude() > 0.001f)
        self->SetRotation(engine::Quaternion::Slerp(self->rotation(), engine::Quaternion::LookRotation(offset.normalized()), 0.2f));
    if (Now() >= _nextChopTime) {
        // Keeps the swings at least _chopRate apart: with a rate of 1, a swing at 10.0 allows the
        // next from 11.0 on.
        _nextChopTime = Now() + _chopRate;
        if (AI->_action) AI->_action->_IsAttack = true;
    }
}

void ChopTreeState::OnExit() { AI->ReleaseTree(); }

// ---- Scan ----

void ScanItemState::OnEnter() {
    _ai->currentState = NPCState::ScanItem;
    const int n = engine::Physics::OverlapSphere(_ai->transform()->position(), _scanRadius, std::span<engine::Collider*>(_hitsBuffer),
                                                 Item, engine::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < n; ++i) {
        engine::Collider* hit = _hitsBuffer[static_cast<std::size_t>(i)];
        ::Item* item = hit ? hit->GetComponent<::Item>() : nullptr;
        if (!item) continue;
        bool listed = false;
        // An item with several colliders comes up once for each of them and must be listed only
        // once.
        for (const auto& ref : _ai->lootTarget) listed |= ref.get() == item;
        if (listed) continue;
        // The four types named here are left lying; whatever else the scan finds goes on the list.
        switch (item->itemType) {
            case ItemType::Weapon:
            case ItemType::Trading:
            case ItemType::Other:
            case ItemType::None: break;
            default: _ai->lootTarget.emplace_back(item);
        }
    }
    if (!_ai->lootTarget.empty())
        _ai->ChangeState<MoveToLootState>();
    else
        _ai->ChangeState<AIPatrolState>();
}

// ---- Move to loot ----

void MoveToLootState::OnEnter() {
    _ai->currentState = NPCState::MoveToLoot;
    _stuckTimer = 0;
    _lastPosition = _ai->transform()->position();
    if (_ai->IsAgentValid()) {
        _ai->_agent->ResetPath();
        _ai->_agent->SetIsStopped(false);
    }
    if (!_ai->TargetLoot) SelectTarget();
}

// Stops the bot, then picks the nearest active item and sends the agent to a point near it. With
// nothing left to fetch it goes back to patrol. When no point is found near the item no
// destination is set, and the stuck check in Execute is left to end the visit.
void MoveToLootState::SelectTarget() {
    _hasStartedMove = false;
    SetMove(_ai, false);
    StopAgent(_ai);
    if (!_ai->lootTarget.empty()) _ai->TargetLoot = NearestActive(_ai);
    Item* target = _ai->TargetLoot.get();
    if (!target || _ai->lootTarget.empty()) {
        _ai->ChangeState<AIPatrolState>();
        return;
    }
    if (!_ai->IsAgentValid()) return;
    if (auto point = PointNear(target->transform()->position())) {
        _ai->_agent->SetIsStopped(false);
        _ai->_agent->ResetPath();
        _ai->_agent->SetDestination(*point);
    }
}

void MoveToLootState::Execute() {
    if (!_ai->IsAgentValid()) return;
    FirstMove(*_ai, _hasStartedMove);
    engine::NavMeshAgent& agent = *_ai->_agent;
    if (agent.pathPending()) return;
    OffMeshLink(*_ai);
    Item* target = _ai->TargetLoot.get();
    // The item may have gone inactive during the walk; another is then chosen without leaving the
    // state.
    if (!Active(target)) {
        SelectTarget();
        return;
    }
    if (agent.hasPath() && Vector3::Distance(_ai->transform()->position(), target->transform()->position()) < kArrival) {
        _ai->ChangeState<LootItemState>();
        return;
    }
    if (Stuck(*_ai, _lastPosition, _stuckTimer, STUCK_THRESHOLD, STUCK_DURATION)) _ai->ChangeState<AIPatrolState>();
}

void MoveToLootState::OnExit() {
    if (!_ai->_agent) return;
    _ai->_agent->SetIsStopped(true);
    _ai->_agent->ResetPath();
}

// ---- Loot ----

void LootItemState::OnEnter() {
    SetMove(_ai, false);
    _ai->currentState = NPCState::LootItem;
}

void LootItemState::Execute() {
    Item* target = _ai->TargetLoot.get();
    if (!Active(target)) {
        SelectTarget();
        return;
    }
    // Looting starts within MoveToLootState::kArrival (2) but is only broken off beyond lootRadius
    // (5). After one pick-up, an item 4 away is therefore taken from the spot, while one 6 away
    // sends the bot walking again.
    if (Vector3::Distance(_ai->transform()->position(), target->transform()->position()) > lootRadius) {
        _ai->ChangeState<MoveToLootState>();
        return;
    }
    if (_ai->_action && _ai->_action->_IsMove) {
        _ai->_action->_IsMove = false;
        if (_ai->_agent) _ai->_agent->ResetPath();
    }
    if (Now() - _lastLootTime >= _lootCooldown) {
        PickUp();
        _lastLootTime = Now();
    }
}

// Unlike the method of the same name in MoveToLootState, this only changes the target; Execute
// then judges by distance whether to walk.
void LootItemState::SelectTarget() {
    if (Item* next = _ai->lootTarget.empty() ? nullptr : NearestActive(_ai)) {
        _ai->TargetLoot = next;
        return;
    }
    _ai->ChangeState<AIPatrolState>();
}

// The item leaves the list before the next target is sought, since one that stays active would
// otherwise be the nearest again.
void LootItemState::PickUp() {
    Item* target = _ai->TargetLoot.get();
    if (!Active(target)) {
        _ai->ChangeState<AIPatrolState>();
        return;
    }
    // Items that stay in the world when returned (bags, products) are taken once, not for ever.
    std::erase_if(_ai->lootTarget, [target](const engine::Ref<Item>& r) { return r.get() == target; });
    target->ItemReturnPool();
    _ai->TargetLoot = nullptr;
    SelectTarget();
}

// With no target set, MoveToLootState picks the nearest item afresh when it is entered next.
void LootItemState::OnExit() { _ai->TargetLoot = nullptr; }

// ---- Feed the fire ----

UpCampfireState::UpCampfireState(PlayerAI* ai) : AI(ai) {
    if (CampfireScript* fire = Campfire()) _campfire = fire->transform();
}

void UpCampfireState::OnEnter() {
    _reached = false;
    if (!AI->IsAgentValid() || !_campfire) return;
    SetMove(AI, true);
    _isUpgrading = false;
    _stopPos = RunTowardsFire(*AI, _campfire->position());
}

void UpCampfireState::Execute() {
    if (!AI->IsAgentValid()) return;
    OffMeshLink(*AI);
    if (_reached || AI->_agent->pathPending()) return;
    if (Arrived(*AI, 0.2f)) {
        SetMove(AI, false);
        // Execute returns early from now on, so the feeding is started once in a visit.
        _reached = true;
        AI->_agent->SetIsStopped(true);
        if (!_isUpgrading) AI->StartCoroutine(Feed());
    }
}

// Waits a moment, raises one event for each piece of fuel and then sends the bot back to patrol.
// The routine is started on the bot and OnExit does not stop it, hence the check at its end.
engine::Routine UpCampfireState::Feed() {
    _isUpgrading = true;
    co_await engine::WaitForSeconds{engine::Random::Range(1.0f, 2.0f)};
    const int n = engine::Random::Range(1, 3);
    for (int i = 0; i < n; ++i) {
        FeedOne();
        // Pauses only between two pieces, not after the last.
        if (i + 1 < n) co_await engine::WaitForSeconds{engine::Random::Range(0.5f, 1.0f)};
    }
    // A bot hunted or killed meanwhile has moved on; only a feeder still at the fire decides again.
    if (AI->Hp > 0 && AI->IsIn<UpCampfireState>()) AI->ChangeState<AIPatrolState>();
}

// Log takes the draws below 70, and also those whose fuel the level does not yet allow. A draw of
// 90 gives OldChair at level 2 but Log at level 1; a draw of 97 gives GasCan at level 3 but Log at
// level 2.
FuelID UpCampfireState::FuelFor(int level, float x) {
    if (x < 70) return FuelID::Log;
    if (level >= 1 && x < 85) return FuelID::Coal;
    if (level >= 2 && x < 95) return FuelID::OldChair;
    if (level >= 3) return FuelID::GasCan;
    return FuelID::Log;
}

void UpCampfireState::FeedOne() {
    CampfireScript* fire = Campfire();
    // Read anew for each piece, so a fire that has gained a level meanwhile already widens the
    // choice. Without a fire the level is 0, which gives Log for any draw.
    const int level = fire ? fire->campfireLevel : 0;
    AddBurnableToCampfire burnable(FuelFor(level, engine::Random::Range(0.0f, 100.0f)));
    Ostrel::Core::EventManager::Instance().Raise(burnable);
}

void UpCampfireState::OnExit() {
    StopAndClear(AI);
    SetMove(AI, false);
}

// ---- Equipment ----

WeaponID EquipWeaponState::Choose() const {
    auto* gm = Tarnwick::GameManager::Instance();
    if (!gm) return AI->_currentWP;
    CampfireScript* fire = Campfire();
    const int level = fire ? fire->campfireLevel : 0;
    const AIWeapon* rows[64];
    int count = 0, total = 0;
    for (const AIWeapon& row : gm->data.rawAIWeaponData.aIWeapons) {
        // The array has room for 64 rows; unlocked rows beyond that take no part in the draw.
        if (row.CampfireUnlock > level || count == 64) continue;
        rows[count++] = &row;
        total += row.Rate;
    }
    if (count == 0) return AI->_currentWP;
    // Stands when the rates add up to nothing and there is no draw to make.
    const AIWeapon* pick = rows[0];
    if (total > 0) {
        const int a = engine::Random::Range(0, total);
        int sum = 0;
        for (int i = 0; i < count; ++i) {
            // Walks the running sum until it passes the draw. With rates 50, 30 and 20, a draw of
            // 60 goes past the first row (50) and stops at the second (80).
            sum += rows[i]->Rate;
            if (sum > a) {
                pick = rows[i];
                break;
            }
        }
    }
    // A shield is measured against the left hand, anything else against the weapon. At equal rank
    // the drawn item is taken, because the test is strict.
    if (gm->itemIsShield(pick->Type)) return pick->Rank < gm->GetWPRank(AI->_currentLH) ? AI->_currentLH : pick->Type;
    return pick->Rank < gm->GetWPRank(AI->_currentWP) ? AI->_currentWP : pick->Type;
}

void EquipWeaponState::OnEnter() {
    const WeaponID id = Choose();
    auto* gm = Tarnwick::GameManager::Instance();
    if (gm && gm->itemIsShield(id)) {
        AI->ShowShield(id);
        AI->_currentLH = id;
    } else {
        AI->ShowWeapon(id);
        AI->_currentWP = id;
        // The axe is remembered apart from the current weapon, because MoveToTreeState shows it
        // again and judges by it which trees can be felled.
        if (gm && gm->itemIsAxe(id)) AI->_currentAxe = id;
    }
    _timer = 0;
    _waitTimer = 1;
    AI->currentState = NPCState::UpgradeEquip;
}

void EquipWeaponState::Execute() {
    _timer += engine::Time::deltaTime();
    if (_timer >= _waitTimer) AI->ChangeState<AIPatrolState>();
}

// ---- Wander ----

void WanderState::OnEnter() {
    AI->currentState = NPCState::Wander;
    _wanderTime = engine::Random::Range(10.0f, 15.0f);
    _timer = 0;
    _waitDuration = 0;
    SetMove(AI, true);
    PickDestination();
}

bool WanderState::PickDestination() {
    _hasStartedMove = false;
    if (!AI->IsAgentValid()) return true;
    CampfireScript* fire = Campfire();
    const Vector3 self = AI->transform()->position();
    // The search is centred on the campfire, so wandering stays tied to it; without a fire the
    // bot's own position serves.
    _targetPos = PointAround(*AI, fire ? fire->transform()->position() : self, 15, 99);
    // A point equal to the bot's own position leaves nowhere to walk, so the wander ends here.
    if (Vector3::Distance(_targetPos, self) <= 1e-5f) {
        AI->ChangeState<AIPatrolState>();
        return false;
    }
    AI->_agent->SetIsStopped(false);
    AI->_agent->ResetPath();
    AI->_agent->SetDestination(_targetPos);
    return true;
}

void WanderState::Execute() {
    _timer += engine::Time::deltaTime();
    if (!AI->IsAgentValid()) return;
    // Nothing below runs while a link is being handled, so the wander cannot time out in the
    // middle of one.
    if (OffMeshLink(*AI)) return;
    engine::NavMeshAgent& agent = *AI->_agent;
    SetMove(AI, agent.hasPath() && !agent.pathPending() && agent.remainingDistance() > agent.stoppingDistance() &&
                    agent.velocity().sqrMagnitude() > 0.01f);
    if (agent.remainingDistance() <= agent.stoppingDistance()) {
        // A wait is drawn once per arrival, in steps of half a second: a draw of 3 gives 1.5
        // seconds. A draw of 0 leads on to the next destination in the same call.
        if (_waitDuration <= 0) {
            _waitDuration = 0.5f * static_cast<float>(engine::Random::Range(0, 5));
            _waitTimer = 0;
            agent.SetIsStopped(true);
        }
        _waitTimer += engine::Time::deltaTime();
        if (_waitTimer >= _waitDuration) {
            // On false the state has already been left, and going on could ask for a second change
            // to patrol.
            if (!PickDestination()) return;
            _waitDuration = 0;
            agent.SetIsStopped(false);
        }
    }
    if (_timer >= _wanderTime) AI->ChangeState<AIPatrolState>();
}

void WanderState::OnExit() { StopAndClear(AI); }
