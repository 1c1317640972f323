#pragma once
// The ad-break popup starts to hide.
#include "packages/core/EventManager/GameEvent.h"

struct CloseInterAdsEvent : Ostrel::Core::GameEvent {
    CloseInterAdsEvent() = default;
};
