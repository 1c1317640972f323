#pragma once
// The head-up display's calls into the player, its inventory, the quick bar, the campfire and
// the flashlights. Those parts are built alongside the display; each call forwards to its
// member when the member exists and does nothing until then.
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"

namespace hud {




template <class F>
bool FlashlightOn(F& manager) {
    if constexpr (requires { manager.flashlightCurrentStatus; }) return manager.flashlightCurrentStatus;
    else return false;
}
template <class F>
float FlashlightBattery(F& manager) {
    if constexpr (requires { manager.GetBattery(); }) return static_cast<float>(manager.GetBattery());
    else return 0.f;
}
template <class F>
void FlashlightTurnOn(F& manager) {
    if constexpr (requires { manager.FlashlightTurnOn(); }) manager.FlashlightTurnOn();
}

}  // namespace hud
