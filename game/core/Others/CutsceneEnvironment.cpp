/*
 * Swaps the scene's sun intensity, fog, ambient colour and sky for a cutscene's values and
 * restores them later. OnEnable first pauses the clock's look tweens, then saves the current look,
 * then applies its own. OnDisable works from those saved values, so saving has to come before
 * applying.
 */
#include "game/core/Others/CutsceneEnvironment.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Controllers/TimeController.h"

namespace Hollowmere {

using engine::RenderSettings;

namespace {
TimeController* Clock() {
    auto* hub = Tarnwick::GameController::Instance();
    return hub ? hub->_timeController.get() : nullptr;
}
}  // namespace

CutsceneEnvironment::CutsceneEnvironment() : skyboxExposureID(engine::Shader::PropertyToID("_Exposure")) {}

void CutsceneEnvironment::OnEnable() {
    // The clock's look tweens would write their frozen values over this look every frame.
    if (TimeController* clock = Clock()) clock->PauseLookTweens(true);
    skyboxMaterialOGInstance = RenderSettings::skybox();
    if (skyboxMaterialOGInstance) {
        // The exposure is changed on this copy, so the scene's own sky material keeps its value
        // and can simply be set again afterwards.
        skyboxMaterialTempInstance = std::make_shared<engine::Material>(*skyboxMaterialOGInstance);
        RenderSettings::SetSkybox(skyboxMaterialTempInstance);
    }
    engine::Light* sun = RenderSettings::sun();
    // Remembered so that the saved intensity goes back to this same light, even if the scene's sun
    // is another one by then.
    sun_ = sun;
    if (sun) lightOGIntensity = sun->intensity();
    fogOGMaxRange = RenderSettings::fogEndDistance();
    fogOGColor = RenderSettings::fogColor();
    skyboxOGColor = RenderSettings::ambientLight();

    if (sun) sun->SetIntensity(lightIntensity);
    RenderSettings::SetFogEndDistance(fogMaxRange);
    RenderSettings::SetFogColor(fogColor);
    RenderSettings::SetAmbientLight(skyboxColor);
    if (skyboxMaterialTempInstance) skyboxMaterialTempInstance->SetFloat(skyboxExposureID, skyboxExposureValue);
    applied_ = true;
}

void CutsceneEnvironment::OnDisable() {
    // Nothing was saved unless OnEnable ran through; restoring then would write the default zeros
    // into the fog.
    if (!applied_) return;
    applied_ = false;
    // A missing sky or sun was skipped when applying and is skipped here.
    if (skyboxMaterialOGInstance) RenderSettings::SetSkybox(skyboxMaterialOGInstance);
    skyboxMaterialOGInstance.reset();
    skyboxMaterialTempInstance.reset();
    if (sun_) sun_->SetIntensity(lightOGIntensity);
    sun_.Reset();
    RenderSettings::SetFogEndDistance(fogOGMaxRange);
    RenderSettings::SetFogColor(fogOGColor);
    RenderSettings::SetAmbientLight(skyboxOGColor);
    // Resumed last, once the saved look is back in place.
    if (TimeController* clock = Clock()) clock->PauseLookTweens(false);
}

}  // namespace Hollowmere
