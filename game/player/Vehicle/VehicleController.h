#pragma once
// The vehicle being ridden. Nothing of it is called at start-up.
#include "engine/core/Component.h"

namespace Tarnwick {
class VehicleController : public engine::Component {
public:
    bool allowPetRelocation = false;
};
}  // namespace Tarnwick
