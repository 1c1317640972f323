#pragma once
// Gives the scene a cutscene's own light, fog and sky while its object is active, and puts the
// scene's look back when it is switched off.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include "engine/core/Object.h"

namespace engine {
class Light;
class Material;
}  // namespace engine

namespace Hollowmere {

class CutsceneEnvironment : public engine::Component {
public:
    std::shared_ptr<engine::Material> skyboxMaterialOGInstance;
    std::shared_ptr<engine::Material> skyboxMaterialTempInstance;
    float lightOGIntensity = 0;
    float fogOGMaxRange = 0;
    engine::Color fogOGColor;
    engine::Color skyboxOGColor;
    float lightIntensity = 1;
    float fogMaxRange = 250;
    engine::Color fogColor = engine::Color::gray();
    engine::Color skyboxColor = engine::Color::gray();
    float skyboxExposureValue = 1;
    int skyboxExposureID;

    CutsceneEnvironment();
    void OnEnable() override;
    void OnDisable() override;

private:
    bool applied_ = false;
    engine::Ref<engine::Light> sun_;  // the sun whose intensity was saved
};

}  // namespace Hollowmere
