#pragma once
// The pets and vehicles part of the inventory profile: the saved profile keeps one instance whose
// lists live under keys of their own, and the saved inventory record ("P_I") carries the same
// members, always empty. It sits here, below the player's inventory, because the saved profile
// holds it.
#include <cstdint>
#include <vector>

#include "game/core/ScriptData/ChestType.h"
#include "game/core/ScriptData/PetType.h"
#include "game/core/ScriptData/VehicleType.h"

namespace Tarnwick {

class PetVehicleProfile {
public:
    // Counters per type, at index (type - 1); shorter saved lists are padded to these.
    static constexpr std::size_t kPetRewardSlots = 25;
    static constexpr std::size_t kVehicleRewardSlots = 7;

    std::vector<std::int32_t> vehicleUnlocked;
    VehicleType vehicleEquip = VehicleType::None;
    std::vector<std::int32_t> vehicleInfoRewards;
    std::vector<std::int32_t> petUnlocked;
    std::vector<std::int32_t> petEquiped;
    std::vector<std::int32_t> petInfoRewards;

    // Writes the six keys; `flush` false lets the caller flush them with its own keys.
    void OtherSave(bool flush = true) const;
    void LoadData();

    void AddInfoRewardPet(PetType type);
    std::int32_t GetAddInfoRewardProgressPet(PetType type) const;
    void AddInfoRewardVehicle(VehicleType type);
    std::int32_t GetAddInfoRewardProgressVehicle(VehicleType type) const;

    // Chests keep no video count here.
    void UpdateAdsInfoRewardChest(ChestType) {}
    std::int32_t GetAdsInfoRewardProgressChest(ChestType) const { return 0; }
};

}  // namespace Tarnwick
