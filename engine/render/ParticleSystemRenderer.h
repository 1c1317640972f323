#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

// Billboard: camera-facing quads. Stretch: thin streaks along each particle's velocity, as long as
// lengthScale times its size plus velocityScale times its speed (rain).
enum class ParticleSystemRenderMode { Billboard, Stretch };

// Draws the particles of the ParticleSystem on the same object with its material. Add it beside
// the system; without it the particles simulate but are not drawn.
class ParticleSystemRenderer : public Renderer {
public:
    Bounds localBounds() const override;

    ParticleSystemRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(ParticleSystemRenderMode m) { renderMode_ = m; }
    float lengthScale() const { return lengthScale_; }
    void SetLengthScale(float v) { lengthScale_ = v; }
    float velocityScale() const { return velocityScale_; }
    void SetVelocityScale(float v) { velocityScale_ = v; }

private:
    ParticleSystemRenderMode renderMode_ = ParticleSystemRenderMode::Billboard;
    float lengthScale_ = 2.0f;
    float velocityScale_ = 0.0f;
};

}  // namespace engine
