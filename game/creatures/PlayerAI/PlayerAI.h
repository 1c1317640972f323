#pragma once
// A player bot: a body like the player's, a name label, a navigation agent and a state machine
// of sixteen states whose patrol state draws the next activity from a fixed table. The night
// boss may hunt it.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routine/Routine.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/WeaponID.h"
#include "game/core/ScriptData/CharacterType.h"
#include "game/core/Configs/PlayerType.h"
#include "game/creatures/Boss/IBossTarget.h"
#include "game/creatures/IState/StateMachine.h"
#include "game/creatures/PlayerAI/NPCState.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

namespace engine {
class NavMeshAgent;
class TextMesh;
}  // namespace engine
namespace Tarnwick {
class pThirdPersonAction;
class PlayerSkin;
}  // namespace Tarnwick
class TreeScript;
class BushScript;
class Item;
class Enemy;

class PlayerAI : public Ostrel::Core::TickableBehaviour, public IBossTarget {
public:
    static constexpr float kDeactivateDelay = 1.5f;

    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<Tarnwick::pThirdPersonAction> _action;
    engine::Ref<engine::TextMesh> _name;
    float jumpHeight = 2;
    float jumpDuration = 0.5f;
    int Hp = 100;
    GlobalItemID _currentRH = GlobalItemID::None;
    WeaponID _currentLH = WeaponID::None;
    WeaponID _currentWP = WeaponID::Axe_1;
    WeaponID _currentAxe = WeaponID::Axe_1;
    NPCState currentState = NPCState::Patrol;
    std::vector<engine::Ref<Tarnwick::PlayerSkin>> _playerSkins;
    engine::Ref<TreeScript> _targetTree;
    engine::Ref<BushScript> _targetBush;
    std::vector<engine::Ref<Item>> lootTarget;
    engine::Ref<Item> TargetLoot;
    engine::Ref<Enemy> chosen;
    bool _IsTarget = false;
    // "Campfire" contacts now: the zone and the fire's hit box both carry the tag, and leaving one
    // must not clear the other.
    int inCampFire = 0;
    std::vector<AIBehavior> _behaviors;
    // Only the decision draws from it.
    engine::RandomGenerator _random;

    // Builds the table and the states.
    void Awake() override;
    void OnDisable() override;
    void OnTickableUpdated(float dt) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // A new life after the pool handed the bot out.
    void SetInfor();
    void EquipSkin(CharacterType type);
    void SetPlayerType(PlayerType type);
    // One frame later: the arrival smoke.
    void SetType();
    void DecidedState();
    // One draw in [0, 1) of the bot's own generator.
    double Draw();
    bool Roll(float chance) { return Draw() < chance; }

    template <class T>
    bool ChangeState() {
        return _states.ChangeState<T>(gameObject() ? gameObject()->name() : std::string("PlayerAI"));
    }
    template <class T>
    bool IsIn() const {
        return _states.IsCurrent<T>();
    }
    template <class T>
    T* State() const {
        return static_cast<T*>(_states.Get<T>());
    }
    const StateMachine& states() const { return _states; }

    void TakeDamage(float damage);
    void Die();
    bool IsAgentValid() const;
    void Jump();
    bool _IsDie() const { return Hp <= 0; }

    // The target tree's chosen mark is cleared unless it fell; the bot forgets it.
    void ReleaseTree();
    // Closes the hand hit box of every body.
    void CloseHitBoxes();
    // Shows `id` in every model's right hand, or as a shield in the left.
    void ShowWeapon(WeaponID id);
    void ShowShield(WeaponID id);

    // IBossTarget.
    bool IsDead() override { return _IsDie(); }
    bool InCampFire() override { return inCampFire > 0; }
    bool IsTarget() override { return _IsTarget; }
    engine::Transform* TargetTransform() override { return transform(); }
    void WoftStartHunt() override;
    void WoftStopHunt() override;

private:
    engine::Routine DeactivateLater();
    engine::Routine JumpRoutine();
    engine::Routine SmokeRoutine();
    // Ends a jump a return to the pool cut short.
    void EndInterruptedJump();

    StateMachine _states;
    engine::Coroutine jumpRoutine_;
};
