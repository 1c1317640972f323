#pragma once
// One lightning bolt of a storm: it falls near (sometimes on) the player, and its particles open
// a short-lived hit box on the ground that hurts and stuns the player inside it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"

class EntityAudio;

namespace Hollowmere {

class ThunderStrikeScript : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> mainLightningEffect;
    engine::Ref<engine::ParticleSystem> lightning;
    float hitboxLingerTime = 0.2f;
    float lightningDamageByPlayerHpPercent = 5;
    int strikePlayerPercent = 5;
    engine::Ref<engine::BoxCollider> lightningHitbox;
    engine::Ref<EntityAudio> lightningAudio;
    int strikeableLayers = 15;
    int rolledPlayerHitChange = 0;
    // Our particles have no trigger module: this flag stands for it, and Update watches the
    // particles of `lightning` against the hit box's volume.
    bool lightningTrigger = false;
    engine::Ref<engine::Transform> playerTransform;
    engine::RaycastHit raycastHit;
    engine::Vector3 strikePos;
    bool hasBeenSetup = false;
    bool hitPlayer = false;
    float lightningHitboxDisappearTimer = 0.2f;
    engine::Coroutine turnOffHitboxCoroutine;

    void ActivateLightning();
    void RollChanceForHittingPlayer();
    // A particle of `lightning` entered the hit box's volume: the box opens for a moment.
    void OnLightningParticleEnter();

    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    bool InsideHitbox(const engine::Vector3& world) const;
    bool PathCrossesHitbox(const engine::Vector3& fromWorld, const engine::Vector3& toWorld) const;
    engine::Routine TurnOffHitbox();
};

}  // namespace Hollowmere
