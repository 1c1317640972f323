#pragma once
// Base of every creature. This header fixes the damage calls that the player's hit box, the bots'
// hit boxes, bullets and traps make; the creatures' own behaviour builds on it.
//
// `Enemy` sits on the object of the creature's collider tagged "Enemy"; its sensing triggers are
// untagged children on layer 8, so the player's hit box and bullets never take them for the body.
#include "engine/core/Transform.h"
#include "game/core/ScriptData/EnemyID.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

class Enemy : public Ostrel::Core::TickableBehaviour {
public:
    EnemyID enemyID = EnemyID::Chicken;
    float maxHealth = 100;
    float health = 50;
    bool isBoss = false;

    // True from a melee hit until its knock-back ends; melee hit boxes skip the enemy meanwhile.
    bool IsHitAttack = false;
    bool _IsDie() const { return health <= 0; }

    // A melee hit with knock-back away from `attacker`; `isPlayer` marks the player's own hit.
    virtual void TakeDamage(float damage, engine::Transform* attacker, bool isPlayer) {
        (void)attacker;
        (void)isPlayer;
        if (isBoss || IsHitAttack || health <= 0) return;
        health = health - damage < 0 ? 0 : health - damage;
    }
    // A hit without knock-back (bullets, traps).
    virtual void TakeDamage(float damage) {
        if (isBoss || health <= 0) return;
        health -= damage;
    }
    virtual void Die() {}
};
