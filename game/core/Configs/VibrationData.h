#pragma once
// Haptic patterns by kind. Playing them belongs to the haptics service.
#include <map>

#include "game/core/Configs/VibraType.h"
#include "game/core/Configs/VibraUnit.h"

class VibrationData {
public:
    std::map<VibraType, VibraUnit> VibraUnits;
    bool isActive = true;

    // Plays the type's pattern when the settings' vibration switch is on and the type has a
    // unit; otherwise does nothing.
    void SetVibra(VibraType type) const;
    // Flips `isActive` and returns the new value.
    bool ChangeVibra();
};
