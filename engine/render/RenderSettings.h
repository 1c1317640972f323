#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

class Light;
class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene-wide look: fog, ambient light and the sky. Kept per application.
class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool on);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static Color fogColor();
    static void SetFogColor(const Color& c);
    static float fogDensity();
    static void SetFogDensity(float d);
    static float fogStartDistance();
    static void SetFogStartDistance(float d);
    static float fogEndDistance();
    static void SetFogEndDistance(float d);
    static Color ambientLight();
    static void SetAmbientLight(const Color& c);
    static float ambientIntensity();
    static void SetAmbientIntensity(float i);
    // A procedural sky material with "_Exposure" 1 unless replaced; may be set to null.
    static std::shared_ptr<Material> skybox();
    static void SetSkybox(std::shared_ptr<Material> m);
    static Light* sun();
    static void SetSun(Light* light);

    // The fog factor the renderer applies at a distance: 1 is no fog, 0 is full fog colour.
    static float FogFactor(float distance);

    struct State {
        bool fog = false;
        FogMode fogMode = FogMode::ExponentialSquared;
        Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
        float fogDensity = 0.01f;
        float fogStartDistance = 0.0f;
        float fogEndDistance = 300.0f;
        Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
        float ambientIntensity = 1.0f;
        std::shared_ptr<Material> skybox;
        Ref<Light> sun;
        State();
    };
};

}  // namespace engine
