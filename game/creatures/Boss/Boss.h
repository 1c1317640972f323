#pragma once
// The night boss, a giant wolf that hunts its target outside the burning campfire. It takes no
// damage; the fire holds it off and stuns it, a flashlight freezes it, and it leaves at 05:00.
#include <memory>

#include "engine/core/Object.h"
#include "game/creatures/Enemy/Enemy.h"

class BossChasingState;
class BossController;
class IBossTarget;
class ObjectPool;

// The design's `_Boss`.
class Boss_ : public Enemy {
public:
    engine::Ref<engine::Component> target;  // an IBossTarget
    bool inSideCF = false;  // within 90 % of the burning fire's trigger radius
    bool scare = false;     // stunned by the fire once in this life
    engine::Ref<BossController> controller;

    IBossTarget* Target() const;
    // Counts the lives of this object: a delayed call made in one life is void in the next.
    int spawnSerial = 0;

    void RegisterStates() override;
    void SetInfor() override;
    void SetAnimation() override;
    // The controller of the first spawn is kept; the target is the controller's at every spawn.
    void SetController(BossController* c);
    bool PlayerInRange() const;
    virtual void BossReturnPool();

    // The agent stands at the end of its path, not in a jump.
    bool AtPathEnd() const;
    // The hunt is over: the controller sends the bosses back.
    void EndHunt();
    // How the chase and the escape leave: standing, with no path.
    void StopMoving();

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

protected:
    // The common set-up and the first state, with the fire flags cleared first: a boss pooled
    // inside the fire hears no trigger exit.
    void StartLife();
    // Every boss state, with `chase` under the chase key: each boss brings its own chase.
    void RegisterBossStates(std::unique_ptr<BossChasingState> chase);
    // Stops the agent and hands this object to `give`, the pool of its own kind.
    void ReturnThrough(void (ObjectPool::*give)(engine::GameObject*));
};
