/*
 * Sets how long one booster type stays active, in real seconds.
 */
#pragma once
#include "game/core/ScriptData/BoosterType.h"

struct RawBooster {
    ::BoosterType BoosterType{};
    int EffectDuration_InSecondsRealTime = 0;
};
