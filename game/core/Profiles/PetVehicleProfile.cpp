/*
 * Moves the pet and vehicle lists between memory and the preferences store, and counts rewards
 * toward each type. LoadData filters what it reads: type lists lose numbers that name no enum
 * member, and counter lists are padded to a fixed length so that they can be used by index. The
 * counting methods share CounterIndex, which turns a type into a slot or rejects it. They change
 * memory alone; the counts reach the store when OtherSave runs.
 */
#include "game/core/Profiles/PetVehicleProfile.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Profiles/PlayerPrefKey.h"
#include "game/core/Profiles/PlayerPrefsExtension.h"
#include "game/core/Profiles/SaturatingAdd.h"

namespace Tarnwick {
namespace {

// Numbers that name no member would index past the pet and vehicle tables later: dropped.
template <class E>
std::vector<std::int32_t> LoadTypes(std::string_view key, bool dropNone) {
    // Order and duplicates are kept as stored; a missing key gives an empty list without a
    // warning.
    std::vector<std::int32_t> kept;
    std::optional<std::vector<std::int32_t>> list = PlayerPrefsExtension::GetListInt(key);
    if (!list) return kept;
    for (std::int32_t v : *list) {
        // The range test comes before the cast: in an enum stored in one byte, 256 would wrap to 0
        // and could pass as a member.
        const bool defined = v >= 0 && v <= 255 && IsDefined(static_cast<E>(v));
        if (defined && !(dropNone && v == 0))
            kept.push_back(v);
        else
            engine::EngineLog::Warningf("preferences: '{}' holds {}, which is no {}; dropped", key, v, EnumTypeName<E>());
    }
    return kept;
}

std::vector<std::int32_t> LoadCounts(std::string_view key, std::size_t slots) {
    // Pads but never cuts: a list longer than `slots` keeps its extra counters, and the next save
    // writes them back.
    std::vector<std::int32_t> counts = PlayerPrefsExtension::GetListInt(key).value_or(std::vector<std::int32_t>{});
    if (counts.size() < slots) counts.resize(slots, 0);
    return counts;
}

// Index of a type's counter, or none for None and types past the list.
std::optional<std::size_t> CounterIndex(int type, std::size_t size) {
    // With 25 slots, type 1 gives index 0 and type 25 gives 24, while 0 and 26 give none. Testing
    // for less than 1 first keeps a negative number from becoming a huge unsigned one.
    if (type < 1 || static_cast<std::size_t>(type) > size) return std::nullopt;
    return static_cast<std::size_t>(type - 1);
}

}  // namespace

void PetVehicleProfile::OtherSave(bool flush) const {
    PlayerPrefsExtension::SetListInt(PlayerPrefKey::PET_UNLOCKED, petUnlocked);
    PlayerPrefsExtension::SetListInt(PlayerPrefKey::PET_USE, petEquiped);
    PlayerPrefsExtension::SetListInt(PlayerPrefKey::PET_INFO_REWARDS, petInfoRewards);
    engine::PlayerPrefs::SetInt(PlayerPrefKey::VEHICLE_EQUIP, static_cast<std::int32_t>(vehicleEquip));
    PlayerPrefsExtension::SetListInt(PlayerPrefKey::VEHICLE_UNLOCKED, vehicleUnlocked);
    PlayerPrefsExtension::SetListInt(PlayerPrefKey::VEHICLE_INFO_REWARDS, vehicleInfoRewards);
    // With `flush` false the six values are already set in the store, and the caller has to call
    // Save itself.
    if (flush) engine::PlayerPrefs::Save();
}

void PetVehicleProfile::LoadData() {
    petUnlocked = LoadTypes<PetType>(PlayerPrefKey::PET_UNLOCKED, false);
    // An equipped "no pet" would be spawned as nothing; never written by the game.
    petEquiped = LoadTypes<PetType>(PlayerPrefKey::PET_USE, true);
    petInfoRewards = LoadCounts(PlayerPrefKey::PET_INFO_REWARDS, kPetRewardSlots);

    const std::int32_t equip = engine::PlayerPrefs::GetInt(PlayerPrefKey::VEHICLE_EQUIP, -1);
    // -1 is the default passed for a missing key, so a new player starts on foot without a
    // warning.
    if (equip == -1) {
        vehicleEquip = VehicleType::None;
    } else if (equip >= 0 && equip <= 255 && IsDefined(static_cast<VehicleType>(equip))) {
        vehicleEquip = static_cast<VehicleType>(equip);
    } else {
        engine::EngineLog::Warningf("preferences: '{}' holds {}, which is no vehicle; on foot instead",
                                    PlayerPrefKey::VEHICLE_EQUIP, equip);
        vehicleEquip = VehicleType::None;
    }
    vehicleUnlocked = LoadTypes<VehicleType>(PlayerPrefKey::VEHICLE_UNLOCKED, false);
    vehicleInfoRewards = LoadCounts(PlayerPrefKey::VEHICLE_INFO_REWARDS, kVehicleRewardSlots);
}

void PetVehicleProfile::AddInfoRewardPet(PetType type) {
    const auto i = CounterIndex(static_cast<int>(type), petInfoRewards.size());
    if (!i) {
        engine::Debug::LogErrorFormat("{0}", ToString(type));
        return;
    }
    petInfoRewards[*i] = SaturatingAdd(petInfoRewards[*i], 1);
}

std::int32_t PetVehicleProfile::GetAddInfoRewardProgressPet(PetType type) const {
    // A type without a slot quietly counts as 0 here; the vehicle counterpart logs an error before
    // it returns 0.
    const auto i = CounterIndex(static_cast<int>(type), petInfoRewards.size());
    return i ? petInfoRewards[*i] : 0;
}

void PetVehicleProfile::AddInfoRewardVehicle(VehicleType type) {
    const auto i = CounterIndex(static_cast<int>(type), vehicleInfoRewards.size());
    if (!i) {
        engine::Debug::LogErrorFormat("{0}", ToString(type));
        return;
    }
    vehicleInfoRewards[*i] = SaturatingAdd(vehicleInfoRewards[*i], 1);
}

std::int32_t PetVehicleProfile::GetAddInfoRewardProgressVehicle(VehicleType type) const {
    const auto i = CounterIndex(static_cast<int>(type), vehicleInfoRewards.size());
    if (!i) {
        engine::Debug::LogErrorFormat("{0}", ToString(type));
        return 0;
    }
    return vehicleInfoRewards[*i];
}

}  // namespace Tarnwick
