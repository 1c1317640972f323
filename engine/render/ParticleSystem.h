#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct Particle {
    Vector3 position;  // in the system's simulation space
    Vector3 velocity;
    Color startColor;
    Color color;
    float startSize = 1.0f;
    float size = 1.0f;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
};

// A simple emitter: particles leave a cone around the object's +Z, fly straight (with optional
// gravity) and fade out over their life. Simulated by RenderWorld in Phase::Render, on scaled
// time unless main.useUnscaledTime.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
    };
    struct ShapeModule {
        bool enabled = true;
        float angle = 25.0f;  // cone half-angle, degrees
        float radius = 1.0f;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;

    ParticleSystem();
    ~ParticleSystem() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits now, whether playing or not (up to maxParticles).
    void Emit(int count);

    // Playing until stopped with clearing, or until its last particle dies after emission ended.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 ParticleWorldPosition(const Particle& p) const;

    // One step of dt seconds (RenderWorld calls it every frame).
    void Simulate(float dt);
    // Room for the particles the emission rate keeps alive at once (Play makes it too): an effect
    // sized ahead of its first play takes no new block then.
    void ReserveForRate();

private:
    const std::vector<ParticleSystem*>& Family(bool withChildren);
    void EmitOne();

    std::vector<Particle> particles_;
    RandomGenerator rng_;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
};

}  // namespace engine
