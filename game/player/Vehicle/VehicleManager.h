#pragma once
// Keeps the map's parked vehicles in step with the saved vehicles.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/Vehicle/VehicleOnMap.h"

namespace Tarnwick {
class VehicleManager : public engine::Component {
public:
    std::vector<engine::Ref<VehicleOnMap>> vehicleOnMaps;

    // Hides the parked vehicles already unlocked and sets up the others.
    virtual void Init();
    // The stand of that very row refreshes and hides at the price.
    void UpdateProgress(const RawVehicle* row);
};
}  // namespace Tarnwick
