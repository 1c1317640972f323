/*
 * Holds the settings of a light component and keeps them within range as they are set. Enabling
 * and disabling drive its membership of the list that allLights() returns; the setters only store
 * values and leave that list alone.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Component {
public:
    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;

    LightType type() const { return type_; }
    void SetType(LightType t) { type_ = t; }
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    // Negative intensities become 0.
    void SetIntensity(float i) { intensity_ = i < 0.0f ? 0.0f : i; }
    float range() const { return range_; }
    void SetRange(float r) { range_ = r; }
    float spotAngle() const { return spotAngle_; }  // full cone, degrees
    // Narrowing the spot leaves the stored inner angle alone. With the defaults, a spot angle of
    // 10 makes innerSpotAngle() read 10, and going back to 30 makes it read 21.8 again.
    void SetSpotAngle(float a) { spotAngle_ = Mathf::Clamp(a, 1.0f, 179.0f); }
    // Full cone of undimmed light inside the spot angle, degrees; never wider than the spot angle.
    float innerSpotAngle() const { return Mathf::Min(innerSpotAngle_, spotAngle_); }
    // Not limited by the spot angle here, so the two angles can be set in either order.
    void SetInnerSpotAngle(float a) { innerSpotAngle_ = Mathf::Clamp(a, 0.0f, 179.0f); }
    LightShadows shadows() const { return shadows_; }
    void SetShadows(LightShadows s) { shadows_ = s; }
    float shadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float s) { shadowStrength_ = Mathf::Clamp01(s); }

    static const std::vector<Light*>& allLights();

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    float innerSpotAngle_ = 21.8f;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 1.0f;
};

}  // namespace engine
