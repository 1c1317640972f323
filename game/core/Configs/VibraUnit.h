#pragma once
// One haptic pattern.
#include "game/core/Configs/HapticTypes.h"

struct VibraUnit {
    float intensity = 0.0f;
    float sharpness = 0.0f;
    float duration = 0.0f;  // seconds
    ::HapticTypes HapticTypes{};  // fallback for devices without fine haptics
    bool mono = false;        // not read
    bool alsoBunble = false;  // not read
};
