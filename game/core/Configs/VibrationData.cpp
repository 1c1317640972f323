/*
 * Turns a stored VibraUnit into one continuous haptic request. The player's setting is checked
 * first, then the map, and either miss ends the call silently.
 */
#include "game/core/Configs/VibrationData.h"

#include "engine/services/Haptics.h"
#include "game/core/Managers/GameManager.h"

void VibrationData::SetVibra(VibraType type) const {
    auto* gm = Tarnwick::GameManager::Instance();
    if (!gm || !gm->settingData.IsVibraOn) return;
    auto unit = VibraUnits.find(type);
    if (unit == VibraUnits.end()) return;
    engine::HapticRequest r;
    r.intensity = unit->second.intensity;
    r.sharpness = unit->second.sharpness;
    r.duration = unit->second.duration;
    // The request carries the fallback as a plain integer, so the enumeration is cast here.
    r.fallback = static_cast<int>(unit->second.HapticTypes);
    r.rumbleAllControllers = true;
    r.rumbleIntensity = 1.0f;
    engine::Haptics::PlayContinuous(r);
}

bool VibrationData::ChangeVibra() {
    isActive = !isActive;
    return isActive;
}
