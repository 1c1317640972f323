#pragma once
// The physics scene of one Application (Bullet underneath). Made on first use by a collider, a body or
// a query; stepped once per fixed step (Phase::Physics) and delivers trigger and collision callbacks
// right after (Phase::PostPhysics).
#include <memory>

#include "engine/core/Application.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
struct WorldImpl;
}

class PhysicsWorld final : public Subsystem {
public:
    explicit PhysicsWorld(Application& app);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current Application's world, or nullptr when it has none yet.
    static PhysicsWorld* Find();
    // The current Application's world, made on first use; nullptr without an Application.
    static PhysicsWorld* Get();

    Vector3 gravity() const;
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool on);
    // Layers 0..31; out-of-range layers are ignored.
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // One fixed step: moved transforms in, simulation, body poses out, contacts collected.
    void Simulate(float dt);
    // Trigger and collision callbacks of the last step.
    void DispatchContacts();
    // Colliders whose transform (or a parent's) had moved, taken in at the last step; still ones
    // cost nothing.
    int collidersSynced() const;

    detail::WorldImpl& impl() { return *impl_; }

private:
    Application& app_;
    std::unique_ptr<detail::WorldImpl> impl_;
    Application::HookId physicsHook_ = 0;
    Application::HookId contactsHook_ = 0;
};

}  // namespace engine
