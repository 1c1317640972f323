/*
 * Carries a buff's type, three separate parts of its duration and a countdown flag, all stored
 * exactly as given.
 */
#pragma once
// Starts a buff's icon and countdown.
#include "packages/core/EventManager/GameEvent.h"
#include "game/core/Event/BuffType.h"

struct RegisterBuffDurationForTracking : Ostrel::Core::GameEvent {
    BuffType buffType = {};
    float duration_Hour = 0.0f;
    float duration_Minute = 0.0f;
    float duration_Second = 0.0f;
    bool hasCountdown = false;

    // The parts are neither added up nor normalised: (type, 0, 90, 0, true) keeps 90 minutes, not
    // 1 hour 30.
    RegisterBuffDurationForTracking(BuffType type,
                                    float durationHour,
                                    float durationMinute,
                                    float durationSecond,
                                    bool hasCountdown)
        : buffType(type),
          duration_Hour(durationHour),
          duration_Minute(durationMinute),
          duration_Second(durationSecond),
          hasCountdown(hasCountdown) {}
};
