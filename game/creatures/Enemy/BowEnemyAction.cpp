/*
 * Turns named animation messages into actions of the ranged enemy that owns the model. Awake
 * settles on the owner, OnMessage picks the handler by name, and the handlers look the owner up
 * again through bowEnemy() on each call.
 */
#include "game/creatures/Enemy/BowEnemyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/Enemy/IRangeEnemy.h"

void BowEnemyAction::Awake() {
    engine::Component* c = _bowEnemyBehaviour.get();
    // A linked component that is not an IRangeEnemy is replaced by one found among the parents.
    if (!dynamic_cast<IRangeEnemy*>(c)) c = dynamic_cast<engine::Component*>(GetComponentInParent<IRangeEnemy>(true));
    bowEnemy_ = c;
}

IRangeEnemy* BowEnemyAction::bowEnemy() const { return dynamic_cast<IRangeEnemy*>(bowEnemy_.get()); }

void BowEnemyAction::Shoot() {
    IRangeEnemy* bow = bowEnemy();
    if (!bow) {
        engine::Debug::LogError("[BowEnemyAction] bowEnemy is null, cannot shoot!");
        return;
    }
    bow->ShootEnemy();
}

void BowEnemyAction::EndAttack() {
    IRangeEnemy* bow = bowEnemy();
    Enemy* owner = bow ? bow->GetEnemy() : nullptr;
    if (!owner) return;
    // Both flags change together: the attack is over and the next one is allowed.
    owner->IsAttack = false;
    owner->canAtk = true;
}

bool BowEnemyAction::OnMessage(std::string_view name) {
    if (name == "Shoot") return Shoot(), true;
    if (name == "EndAttack") return EndAttack(), true;
    // Die() does nothing, but true still reports the message as handled.
    if (name == "Die") return Die(), true;
    return false;
}
