/*
 * Steps the registered particle systems and then the trails once per frame, from a hook that lives
 * as long as this object.
 */
#include "engine/render/RenderWorld.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

RenderWorld::RenderWorld(Application& app) : app_(app) {
    hook_ = app_.AddHook(Phase::Render, [this] { Simulate(); }, -500);
}

// The hook holds a bare this, so it must not outlive the object.
RenderWorld::~RenderWorld() { app_.RemoveHook(hook_); }

RenderWorld* RenderWorld::Current() {
    Application* app = Application::Current();
    return app ? &app->GetSubsystem<RenderWorld>() : nullptr;
}

void RenderWorld::Simulate() {
    // Copies: a system's callbacks may enable or disable others.
    auto systems = particleCopy_.Take();
    systems->assign(RenderRegistry::particleSystems().begin(), RenderRegistry::particleSystems().end());
    // Each pointer is looked up in the live list before use, since an earlier system's step may
    // have disabled or destroyed it. One enabled meanwhile waits for the next frame.
    for (ParticleSystem* ps : *systems)
        if (std::find(RenderRegistry::particleSystems().begin(), RenderRegistry::particleSystems().end(), ps) !=
            RenderRegistry::particleSystems().end())
            ps->Simulate(ps->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    // Copied only after the particle step, so changes that step made to the trail list are already
    // in it.
    auto trails = trailCopy_.Take();
    trails->assign(RenderRegistry::trails().begin(), RenderRegistry::trails().end());
    for (TrailRenderer* t : *trails) t->Advance(Time::timeAsDouble());
}

}  // namespace engine
