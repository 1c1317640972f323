#pragma once
#include "engine/core/Application.h"
#include "engine/core/ScratchBuffer.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class ParticleSystem;
class TrailRenderer;

// Per-application render state (screen, render settings) and the simulation of particles and
// trails, which runs in Phase::Render before other render hooks (order -500) with scaled time,
// so a paused game freezes them.
class RenderWorld final : public Subsystem {
public:
    explicit RenderWorld(Application& app);
    ~RenderWorld() override;
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    // The current application's, created on first use; nullptr without an application.
    static RenderWorld* Current();

    int screenWidth = 1280;
    int screenHeight = 720;
    float screenDpi = 160.0f;
    RenderSettings::State settings;

private:
    void Simulate();
    Application& app_;
    Application::HookId hook_ = 0;
    ScratchBuffer<ParticleSystem*> particleCopy_;
    ScratchBuffer<TrailRenderer*> trailCopy_;
};

}  // namespace engine
