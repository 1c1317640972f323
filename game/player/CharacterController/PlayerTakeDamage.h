#pragma once
// The hand's hit box of a body (the player's or a bot's): a box trigger on a kinematic body. While
// open it damages the first enemy it reaches and then closes, or chops a tree it touches.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

class PlayerAI;

namespace Tarnwick {
class pThirdPersonController;

class PlayerTakeDamage : public engine::Component {
public:
    static constexpr float kShakeDuration = 0.05f;
    static constexpr float kShakeMagnitude = 0.15f;

    engine::Ref<engine::Collider> attackCollider;
    engine::Ref<engine::Transform> rootTransform;  // wired, not read
    engine::Ref<PlayerAI> playerAI;                // set on a bot's body only

    void Awake() override;
    void Start() override { OnEndAttack(); }
    void SetInfo() { OnEndAttack(); }

    // Opens the box (the swing's hit frame).
    void TakeDamage();
    // Closes the box (the swing's end, or its first enemy).
    void OnEndAttack();
    bool IsOpen() const { return attackCollider && attackCollider->enabled(); }

    void OnTriggerEnter(engine::Collider* other) override;

private:
    void DamageEnemy(engine::Collider* other);
    void HitTree(engine::Collider* other);
    pThirdPersonController* Player() const;
};

}  // namespace Tarnwick
