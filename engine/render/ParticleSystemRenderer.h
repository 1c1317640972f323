#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the particles of the ParticleSystem on the same object as camera-facing quads with its
// material. Add it beside the system; without it the particles simulate but are not drawn.
class ParticleSystemRenderer : public Renderer {
public:
    Bounds localBounds() const override;
};

}  // namespace engine
