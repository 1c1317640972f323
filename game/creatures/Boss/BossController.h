#pragma once
// The night boss's controller on the campfire. It picks the hunt's target at the night warning,
// spawns the wolf once a night as soon as the target is outside the boss safe zone (or the Santa
// boss while the player is in the snow land), sends the wolf away at 05:00 and takes both bosses back.
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

namespace engine {
class SphereCollider;
}
class Boss_;
class Santa_;
class IBossTarget;

class BossController : public Ostrel::Core::TickableBehaviour {
public:
    engine::Ref<Boss_> boss;
    engine::Ref<Santa_> santa;
    engine::Ref<engine::Transform> Camfire;
    engine::Ref<engine::SphereCollider> col;  // the boss safe zone
    engine::Ref<engine::Component> _target;  // an IBossTarget; none between hunts
    bool PlayerOutSZ = true;
    bool spawned = false;
    float Radius = 0;
    bool spawnedInthisNight = false;
    bool SantaSpawned = false;
    // The draw of GetTarget must fall below this for a bot to be hunted.
    float botTargetChance = 0;

    static constexpr const char* kZoneLayer = "Zone";

    void Start() override;
    void OnTickableUpdated(float dt) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    IBossTarget* Target() const;
    virtual void SetTarget();
    IBossTarget* GetTarget() const;
    bool TargetIsPlayer() const;
    virtual void BossEscape();
    void BossReturn();

    void HandleSpawnBoss();
    void SpawnBoss();
    // A mesh point near `base` clear of the zones; none after 10 tries.
    std::optional<engine::Vector3> FindValidSpawnPosition(const engine::Vector3& base) const;
    engine::Vector3 FindValidSpawnSantaPosition(const engine::Vector3& base) const;

private:
    std::optional<engine::Vector3> TryPoints(const engine::Vector3& base) const;
};
