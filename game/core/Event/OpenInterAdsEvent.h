#pragma once
// The ad-break popup starts to show.
#include "packages/core/EventManager/GameEvent.h"

struct OpenInterAdsEvent : Ostrel::Core::GameEvent {
    OpenInterAdsEvent() = default;
};
