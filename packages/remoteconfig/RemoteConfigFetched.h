#pragma once
#include "packages/core/EventManager/GameEvent.h"

namespace Ostrel::RemoteConfig {

// Defined and created by the manager; nothing raises or listens for it.
struct RemoteConfigFetched : Ostrel::Core::GameEvent {
    bool IsSuccess = false;
};

}  // namespace Ostrel::RemoteConfig
