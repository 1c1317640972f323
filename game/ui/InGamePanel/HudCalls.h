#pragma once
// The head-up display's call into the vehicle, which is built alongside the display; it forwards
// to its member when the member exists and does nothing until then.
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"

namespace hud {

template <class V>
void VehicleJump(V& vehicle) {
    if constexpr (requires { vehicle.OnJump(); }) vehicle.OnJump();
}

}  // namespace hud
