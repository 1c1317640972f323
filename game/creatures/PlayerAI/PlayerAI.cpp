/*
 * Runs a player bot from its pool start to its death: body, health, jumps and the choice of what
 * to do next. Awake builds the decision table and the states; SetInfor then clears what an earlier
 * life left behind and enters patrol. Each tick updates the animation and, while health remains,
 * executes the current state. DecidedState draws an activity from the table, while the hunt
 * callbacks override it by sending the bot to the fire or back to patrol. Death does not switch
 * states: health at or below zero simply stops them from being executed.
 */
#include "game/creatures/PlayerAI/PlayerAI.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/Effect.h"
#include "game/creatures/PlayerAI/States/HuntedStates.h"
#include "game/creatures/PlayerAI/States/WorkStates.h"
#include "game/player/CharacterController/PlayerTakeDamage.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/Skin/PlayerSkin.h"
#include "game/world/Tree/TreeScript.h"

using engine::Vector3;

namespace {
// Seeds the bots' own generators: drawn from the global one once, so a seeded run replays them.
engine::RandomGenerator& SeedGenerator() {
    static engine::RandomGenerator seeds(engine::Random::Global().NextUInt());
    return seeds;
}

// Each bot owns its own instance of a state, built once in Awake, so a state's fields can carry
// over from one visit to the next unless its OnEnter resets them.
template <class T>
void Add(StateMachine& states, PlayerAI* ai) {
    states.Register<T>(std::make_unique<T>(ai));
}
}  // namespace

void PlayerAI::Awake() {
    // Each waking bot takes the next seed, so the order in which bots wake decides which sequence
    // each one gets.
    _random.InitState(SeedGenerator().NextUInt());
    _behaviors = {{NPCState::MoveToTree, 1, 0.5f},   {NPCState::UpgradeCampfire, 2, 0.2f},
                  {NPCState::HuntAnimal, 3, 0.0f},   {NPCState::CollectFruit, 4, 0.0f},
                  {NPCState::UpgradeEquip, 5, 0.1f}, {NPCState::Wander, 6, 1.0f}};
    // Rows are tried in ascending priority; a stable sort keeps rows of equal priority in the
    // order written above.
    std::stable_sort(_behaviors.begin(), _behaviors.end(),
                     [](const AIBehavior& a, const AIBehavior& b) { return a.Priority < b.Priority; });
    Add<WanderState>(_states, this);
    Add<AIPatrolState>(_states, this);
    Add<UpCampfireState>(_states, this);
    Add<EquipWeaponState>(_states, this);
    Add<ChopTreeState>(_states, this);
    Add<MoveToTreeState>(_states, this);
    Add<ScanItemState>(_states, this);
    Add<MoveToLootState>(_states, this);
    Add<LootItemState>(_states, this);
    Add<AIDieState>(_states, this);
    Add<CollectFruitState>(_states, this);
    Add<SelectTargetState>(_states, this);
    Add<HuntingState>(_states, this);
    Add<AIIdleState>(_states, this);
    Add<AIRunToCampFireState>(_states, this);
    Add<RunAwayState>(_states, this);
    // One scan lists at most a buffer's worth, and the list is cleared before the next: no frame
    // of a working bot grows it.
    lootTarget.reserve(ScanItemState::kMaxHits);
}

void PlayerAI::OnDisable() {
    TickableBehaviour::OnDisable();
    if (IsAgentValid()) _agent->ResetPath();
}

void PlayerAI::OnTickableUpdated(float) {
    // Runs for a dead bot too, so the death flag set by Die still reaches the animation after the
    // states have stopped.
    if (_action) _action->SetAnimation();
    if (Hp > 0 && _states.current()) _states.current()->Execute();
}

void PlayerAI::OnTriggerEnter(engine::Collider* other) {
    if (other && other->CompareTag("Campfire")) ++inCampFire;
}

void PlayerAI::OnTriggerExit(engine::Collider* other) {
    if (other && other->CompareTag("Campfire") && inCampFire > 0) --inCampFire;
}

// The order matters: old marks are cleared while their references still exist, health is restored
// before the bot can tick again, and patrol is entered last, on a bot that is fully set up.
void PlayerAI::SetInfor() {
    // A life cut short by a return to the pool leaves its marks behind: clear them first.
    EndInterruptedJump();
    ReleaseTree();
    CloseHitBoxes();
    TargetLoot = nullptr;
    chosen = nullptr;
    lootTarget.clear();
    inCampFire = 0;
    if (_action) {
        _action->_IsMove = false;
        _action->_IsAttack = false;
    }

    Hp = 100;
    auto* gm = Tarnwick::GameManager::Instance();
    EquipSkin(gm ? gm->GetRandomCharacterType() : CharacterType::Default_Boy);
    if (_name) _name->SetText(gm ? gm->GetRandomName() : std::string());
    if (_action) _action->_IsDie = false;
    _IsTarget = false;
    ChangeState<AIPatrolState>();
}

void PlayerAI::EndInterruptedJump() {
    // Stopping the routine skips its closing lines, so the jump flag and the agent's own control
    // of position and rotation are restored here by hand.
    if (jumpRoutine_) StopCoroutine(jumpRoutine_);
    jumpRoutine_ = {};
    if (_action) _action->_IsJump = false;
    if (_agent) {
        _agent->SetUpdatePosition(true);
        _agent->SetUpdateRotation(true);
        _agent->SetIsStopped(false);
    }
}

void PlayerAI::EquipSkin(CharacterType type) {
    auto* gm = Tarnwick::GameManager::Instance();
    SetPlayerType(gm ? gm->data.gameConfig.GetPlayerType(type) : PlayerType::Boy);
    for (const auto& ref : _playerSkins) {
        Tarnwick::PlayerSkin* skin = ref.get();
        if (!skin) continue;
        skin->characterType = type;
        skin->SetActiveObject();
        skin->SetCharacterMaterial(type);
    }
    SetType();
}

// Bodies of the wanted type are switched on and the others off; SetActive is called only where the
// state really changes.
void PlayerAI::SetPlayerType(PlayerType type) {
    for (const auto& ref : _playerSkins)
        if (Tarnwick::PlayerSkin* skin = ref.get(); skin && skin->gameObject()->activeSelf() != (skin->playerType == type))
            skin->gameObject()->SetActive(skin->playerType == type);
}

void PlayerAI::SetType() { StartCoroutine(SmokeRoutine()); }

engine::Routine PlayerAI::SmokeRoutine() {
    // The position is read after this wait, so the smoke appears where the bot stands one frame
    // later, not where it was when the skin was put on.
    co_await engine::NextFrame{};
    auto* gm = Tarnwick::GameManager::Instance();
    if (!gm) co_return;
    if (Tarnwick::Effect* smoke = gm->objectPool.InstantiateEffect(Tarnwick::EffectType::vfx_Smoke, transform()->position()))
        smoke->transform()->SetLocalScale(Vector3(5, 5, 5));
}

// Divides by 2 to the 32nd: 0 gives 0, 2147483648 gives 0.5, and the largest draw stays just below
// 1. A chance of 1 therefore always passes and a chance of 0 never does.
double PlayerAI::Draw() { return static_cast<double>(_random.NextUInt()) * (1.0 / 4294967296.0); }

void PlayerAI::DecidedState() {
    // Each row gets its own draw and the first hit wins, so a chance applies only to what earlier
    // rows left over. With the table from Awake, tree is 0.5, campfire 0.5 * 0.2 = 0.1, equipment
    // 0.4 * 0.1 = 0.04, and wandering takes the remaining 0.36.
    for (const AIBehavior& row : _behaviors) {
        if (Draw() < row.Chance) {
            currentState = row.Type;
            break;
        }
    }
    switch (currentState) {
        case NPCState::UpgradeCampfire: ChangeState<UpCampfireState>(); break;
        case NPCState::HuntAnimal: engine::Debug::Log("Break"); break;
        case NPCState::CollectFruit: ChangeState<CollectFruitState>(); break;
        case NPCState::UpgradeEquip: ChangeState<EquipWeaponState>(); break;
        case NPCState::Wander: ChangeState<WanderState>(); break;
        case NPCState::Patrol: ChangeState<AIPatrolState>(); break;
        case NPCState::MoveToTree: ChangeState<MoveToTreeState>(); break;
        default: break;
    }
}

void PlayerAI::TakeDamage(float damage) {
    // Further hits on a corpse are ignored, so Die and the delayed switch-off start only once per
    // life.
    if (Hp <= 0) return;
    // The cast drops the fraction: 33.7 takes 33 points and 0.9 takes none. Health may fall below
    // zero, so death is tested with <= 0.
    Hp -= static_cast<int>(damage);
    if (Hp > 0) return;
    Die();
    StartCoroutine(DeactivateLater());
}

engine::Routine PlayerAI::DeactivateLater() {
    co_await engine::WaitForSeconds{kDeactivateDelay};
    gameObject()->SetActive(false);
}

void PlayerAI::Die() {
    if (IsAgentValid()) _agent->ResetPath();
    _IsTarget = false;
    if (_action) {
        _action->_IsDie = true;
        _action->_IsAttack = false;
    }
    CloseHitBoxes();
    ReleaseTree();
}

// Path calls need all three: an agent that exists, is enabled and stands on the mesh.
bool PlayerAI::IsAgentValid() const { return _agent && _agent->isActiveAndEnabled() && _agent->isOnNavMesh(); }

void PlayerAI::Jump() {
    if (!_agent || !_agent->isOnOffMeshLink() || (_action && _action->_IsJump)) return;
    jumpRoutine_ = StartCoroutine(JumpRoutine());
}

// Moves the body by hand along a sine arc while the agent's own updates are off, otherwise both
// would write the transform. With a duration of 0.5 and a height of 2, at 0.25 s the bot is
// halfway along and 2 above the straight line.
engine::Routine PlayerAI::JumpRoutine() {
    if (_action) _action->_IsJump = true;
    engine::Ref<engine::NavMeshAgent> agent = _agent;
    const Vector3 start = agent->nextPosition();
    const Vector3 end = agent->currentOffMeshLinkData().endPos + Vector3(0, 0.1f, 0);
    agent->SetIsStopped(true);
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    float t = 0;
    while (t < jumpDuration) {
        const float f = t / jumpDuration;
        transform()->SetPosition(start + (end - start) * engine::Mathf::Clamp01(f) +
                                 Vector3(0, std::sin(f * engine::Mathf::PI) * jumpHeight, 0));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The loop ends on the first frame past the duration, before f reaches exactly 1, so the
    // landing point is set explicitly.
    transform()->SetPosition(end);
    // The agent may have gone during the frames the jump waited, so it is tested again before
    // control is handed back.
    if (agent) {
        agent->CompleteOffMeshLink();
        agent->SetIsStopped(false);
        agent->SetUpdatePosition(true);
        agent->SetUpdateRotation(true);
    }
    if (_action) _action->_IsJump = false;
    jumpRoutine_ = {};
}

void PlayerAI::ReleaseTree() {
    if (TreeScript* tree = _targetTree.get(); tree && !tree->UnValiable()) tree->IsSelected(false);
    _targetTree = nullptr;
}

// Inactive children are searched as well, since the bodies of other player types are switched off
// but still carry hit boxes.
void PlayerAI::CloseHitBoxes() {
    for (const auto& ref : _playerSkins)
        if (Tarnwick::PlayerSkin* skin = ref.get())
            for (auto* box : skin->GetComponentsInChildren<Tarnwick::PlayerTakeDamage>(true)) box->OnEndAttack();
}

void PlayerAI::ShowWeapon(WeaponID id) {
    for (const auto& ref : _playerSkins)
        if (Tarnwick::PlayerSkin* skin = ref.get()) skin->ActiveWeapon(id);
}

void PlayerAI::ShowShield(WeaponID id) {
    for (const auto& ref : _playerSkins)
        if (Tarnwick::PlayerSkin* skin = ref.get()) skin->ActiveShield(id);
}

void PlayerAI::WoftStartHunt() {
    // Set before the early return, so the mark is kept even when the bot cannot react by changing
    // state.
    _IsTarget = true;
    // A corpse or a bot off the map only hears that it is hunted.
    if (_IsDie() || !gameObject()->activeInHierarchy()) return;
    engine::Debug::Log("AIRun");
    ChangeState<AIRunToCampFireState>();
}

void PlayerAI::WoftStopHunt() {
    _IsTarget = false;
    if (_IsDie() || !gameObject()->activeInHierarchy()) return;
    engine::Debug::Log("AiPatrol");
    ChangeState<AIPatrolState>();
}
