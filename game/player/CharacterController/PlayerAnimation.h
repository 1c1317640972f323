#pragma once
// Receives the animation events of a body model, beside its animator: opens and closes the hand's
// hit box during a swing, fires the gun at the shot frame, and ends eating and putting down.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class FakeShadow;

namespace Tarnwick {
class PlayerTakeDamage;
class pThirdPersonAction;
class pThirdPersonController;

class PlayerAnimation : public engine::Component {
public:
    static constexpr float kResetHitDelay = 1;

    engine::Ref<PlayerTakeDamage> playerTakeDamage;  // found among the children when not wired
    engine::Ref<FakeShadow> fakeShadow;               // not used
    engine::Ref<pThirdPersonAction> actions;          // found among the parents when not wired

    void Awake() override;
    bool OnMessage(std::string_view name) override;

    // The events, one per clip marker.
    void TakeDamage();
    void OnEndAttack();
    void Shoot();
    void OnEndHit();
    void ConsumeFood();
    void EndEat();
    void EndPutItem();

private:
    engine::Routine ReseHit();
    // The player's controller, or none when this model belongs to a bot.
    pThirdPersonController* PlayerController() const;
};

}  // namespace Tarnwick
