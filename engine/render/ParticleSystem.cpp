/*
 * Emits, moves, fades and removes particles. Play, Pause, Stop and Clear change flags, timers and
 * the particle list, for one system or its family, and Simulate does each frame's work from them:
 * start delay, emission by rate, then ageing and motion. playing_ outlasts emitting_ until the
 * last particle is gone, and paused_ halts Simulate altogether.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {
constexpr float kGravity = -9.81f;
}

// Seeding takes one draw from the global generator; emission afterwards uses only the system's
// own.
ParticleSystem::ParticleSystem() : rng_(Random::Global().NextUInt()) {}
ParticleSystem::~ParticleSystem() { RenderRegistry::Remove<ParticleSystem>(this); }

void ParticleSystem::OnEnable() {
    RenderWorld::Current();  // makes sure the simulation runs
    RenderRegistry::Add<ParticleSystem>(this);
    // Starts this system alone: others below it have their own OnEnable and playOnAwake.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    RenderRegistry::Remove<ParticleSystem>(this);
}

// In a list kept from call to call: effects are played at every hit. Nothing the callers do
// while walking it asks for another family.
const std::vector<ParticleSystem*>& ParticleSystem::Family(bool withChildren) {
    static std::vector<ParticleSystem*> family = [] {
        std::vector<ParticleSystem*> v;
        v.reserve(32);  // room for any effect's family from the start
        return v;
    }();
    family.clear();
    if (withChildren)
        gameObject()->GetComponentsInChildren(family, true);
    else
        family.push_back(this);
    return family;
}

// A paused system only resumes, keeping its time, and one still emitting is left alone. Otherwise
// time, carry and delay start afresh, while particles left from an earlier run live on.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (ps->paused_) {
            ps->paused_ = false;
            continue;
        }
        if (ps->playing_ && ps->emitting_) continue;
        ps->playing_ = ps->emitting_ = true;
        ps->ReserveForRate();
        ps->time_ = 0.0f;
        ps->emitCarry_ = 0.0f;
        ps->delayLeft_ = ps->main.startDelay;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    // Only playing systems are marked, because Play takes a paused system as one to resume and
    // would not start it.
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->playing_) ps->paused_ = true;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->emitting_ = false;
        // Unpausing lets the remaining particles age and die in Simulate, which then ends
        // playing_.
        ps->paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            ps->particles_.clear();
            ps->playing_ = false;
        } else if (ps->particles_.empty()) {
            ps->playing_ = false;
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->particles_.clear();
        // A system still emitting plays on and fills up again; one that was only waiting for its
        // last particles is finished.
        if (!ps->emitting_) ps->playing_ = false;
    }
}

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not put off; a count of zero or less does
    // nothing.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) EmitOne();
}

// Room for as many as the rate keeps alive at once, so a playing effect's frames take no new
// block when it reaches its peak: a lifetime's worth and a frame or two more (a particle lives
// to the end of the frame its time runs out in; frames up to a tenth of a second).
void ParticleSystem::ReserveForRate() {
    if (!emission.enabled || emission.rateOverTime <= 0.0f || main.startLifetime <= 0.0f) return;
    // With the defaults, 10 a second for 5 seconds, this is 10 * 5.1 + 2 = 53 places.
    const float alive = std::ceil(emission.rateOverTime * (main.startLifetime + 0.1f)) + 2.0f;
    // A negative maximum counts as 0, since a negative float must not be cast to size_t.
    const float cap = static_cast<float>(main.maxParticles > 0 ? main.maxParticles : 0);
    particles_.reserve(static_cast<std::size_t>(alive < cap ? alive : cap));
}

void ParticleSystem::EmitOne() {
    Particle p;
    Vector3 dir = Vector3::forward();
    Vector3 pos = Vector3::zero();
    if (shape.enabled) {
        const Vector2 disc = rng_.insideUnitCircle();
        pos = Vector3(disc.x, disc.y, 0.0f) * shape.radius;
        // Directions spread with the position, as a cone's do.
        const float spread = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
        // The disc point is not yet scaled by the radius, so the tilt depends on the angle alone:
        // at 25 degrees a particle on the rim leaves at 25 degrees, one at the centre straight
        // ahead. The clamp to 89 keeps the tangent finite.
        dir = Vector3(disc.x * spread, disc.y * spread, 1.0f).normalized();
    }
    // World particles are placed once, at birth, so moving the object later leaves them where they
    // are.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Transform* t = transform();
        pos = t->TransformPoint(pos);
        dir = t->TransformDirection(dir);
    }
    p.position = pos;
    p.velocity = dir * main.startSpeed;
    p.startColor = p.color = main.startColor;
    p.startSize = p.size = main.startSize;
    p.startLifetime = p.remainingLifetime = main.startLifetime > 0.0f ? main.startLifetime : 0.0f;
    particles_.push_back(p);
}

Vector3 ParticleSystem::ParticleWorldPosition(const Particle& p) const {
    return main.simulationSpace == ParticleSystemSimulationSpace::World ? p.position : transform()->TransformPoint(p.position);
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0.0f) return;
    if (playing_ && emitting_) {
        float step = dt;
        // The delay uses up only its share of the step: with 0.05 left and a step of 0.08,
        // emission gets 0.03.
        if (delayLeft_ > 0.0f) {
            const float used = Mathf::Min(delayLeft_, step);
            delayLeft_ -= used;
            step -= used;
        }
        if (step > 0.0f) {
            float emitTime = step;
            time_ += step;
            if (main.duration > 0.0f && time_ >= main.duration) {
                if (main.loop) {
                    time_ = std::fmod(time_, main.duration);
                } else {
                    // Emission stops exactly at the duration: from 4.9 of 5 seconds, a step of 0.3
                    // overshoots by 0.2 and emits for 0.1. A looping system would emit for the
                    // full 0.3 and go on from 0.2.
                    emitTime -= time_ - main.duration;
                    time_ = main.duration;
                    emitting_ = false;
                }
            }
            if (emission.enabled && emission.rateOverTime > 0.0f) {
                // The fraction is carried to the next frame, or low rates would never emit: 10 a
                // second at 60 frames a second gives about 0.17 a frame, so one particle every
                // sixth frame or so.
                emitCarry_ += emission.rateOverTime * emitTime;
                const int n = static_cast<int>(emitCarry_);
                emitCarry_ -= static_cast<float>(n);
                Emit(n);
            }
        }
    }
    // From here on it runs even when not playing, so particles made by a direct Emit also move and
    // die.
    const Vector3 gravity(0.0f, kGravity * main.gravityModifier * dt, 0.0f);
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += gravity;
        p.position += p.velocity * dt;
        // Falls from 1 at birth to 0 at death and scales the alpha; a zero lifetime would divide
        // by zero.
        const float life = p.startLifetime > 0.0f ? Mathf::Clamp01(p.remainingLifetime / p.startLifetime) : 0.0f;
        p.color = p.startColor;
        p.color.a = p.startColor.a * life;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
