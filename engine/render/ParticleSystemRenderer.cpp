/*
 * Computes the box around the live particles in the object's own space, taking world-space
 * particles back through the transform first.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Bounds ParticleSystemRenderer::localBounds() const {
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    if (!ps || ps->particles().empty()) return {};
    const Transform* t = transform();
    Bounds b;
    bool first = true;
    for (const Particle& p : ps->particles()) {
        const Vector3 local = ps->main.simulationSpace == ParticleSystemSimulationSpace::World
                                  ? t->InverseTransformPoint(p.position)
                                  : p.position;
        const Bounds one(local, Vector3::one() * p.size);
        // Starting from the first particle's box keeps the default box out of the result.
        if (first)
            b = one;
        else
            b.Encapsulate(one);
        first = false;
    }
    return b;
}

}  // namespace engine
