#pragma once
// A parked vehicle on the map: its rewarded views count toward the vehicle's price.
#include "game/core/Data/Raw/RawVehicle.h"
#include "game/core/ScriptData/VehicleType.h"
#include "game/player/RewardStand/RewardStand.h"

namespace Tarnwick {

class VehicleOnMap : public RewardStand {
public:
    VehicleType vehicleType = VehicleType::None;
    const RawVehicle* rawVehicle = nullptr;  // into the loaded table

    void Start() override { Init(); }
    void SetOffVehicleOnMap() { Hide(); }
    void CheckRewardVehicleComplete(const RawVehicle& row);

    int Count() const override;
    int Price() const override { return rawVehicle ? rawVehicle->Price : 0; }

protected:
    bool HasKind() const override { return vehicleType != VehicleType::None; }
    void FindRow() override;
    std::string Placement() const override { return "watch_ads_vehicle_" + ToString(vehicleType); }
    void CountView() override;
    void OpenCongratulation(CongratulationPanel& panel, std::function<void()> watchMore) override;
};

}  // namespace Tarnwick
