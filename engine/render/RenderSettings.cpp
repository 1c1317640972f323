/*
 * Keeps the fog, ambient, sky and sun settings and works out how much fog applies at a distance.
 * The static accessors all go through S(), which picks the State to use at every call, so the same
 * call can reach different settings once the current application changes.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// Each State makes its own sky material, so editing one application's default sky leaves another's
// alone.
RenderSettings::State::State() {
    skybox = std::make_shared<Material>("Skybox/Procedural");
    skybox->SetName("Default-Skybox");
    skybox->SetFloat("_Exposure", 1.0f);
}

namespace {
// Without a current application a single fallback State is used; what is set there is not carried
// over to an application created later.
RenderSettings::State& S() {
    if (auto* w = RenderWorld::Current()) return w->settings;
    static RenderSettings::State fallback;
    return fallback;
}
}  // namespace

bool RenderSettings::fog() { return S().fog; }
void RenderSettings::SetFog(bool on) { S().fog = on; }
FogMode RenderSettings::fogMode() { return S().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { S().fogMode = mode; }
Color RenderSettings::fogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(const Color& c) { S().fogColor = c; }
float RenderSettings::fogDensity() { return S().fogDensity; }
void RenderSettings::SetFogDensity(float d) { S().fogDensity = d; }
float RenderSettings::fogStartDistance() { return S().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float d) { S().fogStartDistance = d; }
float RenderSettings::fogEndDistance() { return S().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float d) { S().fogEndDistance = d; }
Color RenderSettings::ambientLight() { return S().ambientLight; }
void RenderSettings::SetAmbientLight(const Color& c) { S().ambientLight = c; }
float RenderSettings::ambientIntensity() { return S().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float i) { S().ambientIntensity = i; }
// Hands out the material itself, not a copy, so changes made through it change the sky in use.
std::shared_ptr<Material> RenderSettings::skybox() { return S().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> m) { S().skybox = std::move(m); }
Light* RenderSettings::sun() { return S().sun.get(); }
void RenderSettings::SetSun(Light* light) { S().sun = light; }

float RenderSettings::FogFactor(float distance) {
    const State& s = S();
    if (!s.fog) return 1.0f;
    switch (s.fogMode) {
        case FogMode::Linear: {
            const float span = s.fogEndDistance - s.fogStartDistance;
            // An empty or reversed range would divide by zero or turn the ramp round, so fog
            // becomes a hard step at the end distance.
            if (span <= 0.0f) return distance < s.fogEndDistance ? 1.0f : 0.0f;
            // With start 0 and end 300, a distance of 75 gives 225 / 300 = 0.75.
            return Mathf::Clamp01((s.fogEndDistance - distance) / span);
        }
        case FogMode::Exponential: return Mathf::Clamp01(std::exp(-s.fogDensity * distance));
        case FogMode::ExponentialSquared: {
            // Squaring keeps near things clearer and thickens faster far off: at density 0.01,
            // distance 50 gives exp(-0.25), about 0.78, and distance 200 gives exp(-4), about
            // 0.02.
            const float k = s.fogDensity * distance;
            return Mathf::Clamp01(std::exp(-k * k));
        }
    }
    return 1.0f;
}

}  // namespace engine
