#include "game/core/Profiles/PetVehicleProfile.h"

#include <memory>
#include <vector>

#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::PlayerPrefs;
using Tarnwick::PetVehicleProfile;
using List = std::vector<std::int32_t>;

class PetVehicleProfileTest : public testsupport::EngineTest {
protected:
    PetVehicleProfileTest() {
        auto store = std::make_unique<engine::MemoryPreferencesStore>();
        store_ = store.get();
        PlayerPrefs::SetStore(std::move(store));
    }
    engine::MemoryPreferencesStore* store_;
};

TEST_F(PetVehicleProfileTest, RewardCountsArePaddedToOneCounterPerType) {
    struct Case {
        const char* key;
        const char* text;  // null: absent
        List pets;
        List vehicles;
    } cases[] = {
        {"pet_info_reward", "3,1", {3, 1}, {}},
        {"pet_info_reward", nullptr, {}, {}},
        {"vehicle_info_reward", "", {}, {}},
        {"vehicle_info_reward", "1,2,3,4,5,6,7,8,9", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        if (c.text) PlayerPrefs::SetString(c.key, c.text);
        PetVehicleProfile p;
        p.LoadData();
        List pets = c.pets, vehicles = c.vehicles;
        pets.resize(std::max<std::size_t>(pets.size(), 25), 0);
        vehicles.resize(std::max<std::size_t>(vehicles.size(), 7), 0);
        EXPECT_EQ(p.petInfoRewards, pets) << c.key << " " << (c.text ? c.text : "absent");
        EXPECT_EQ(p.vehicleInfoRewards, vehicles) << c.key << " " << (c.text ? c.text : "absent");
    }
}

TEST_F(PetVehicleProfileTest, EquippedVehicleReadsAsOnFootUnlessItNamesAVehicle) {
    struct Case {
        bool present;
        std::int32_t stored;
        VehicleType loaded;
    } cases[] = {{false, 0, VehicleType::None}, {true, -1, VehicleType::None}, {true, 4, VehicleType::BlackDragon},
                 {true, 6, VehicleType::ThunderDragon}, {true, 7, VehicleType::None}, {true, 256 + 4, VehicleType::None},
                 {true, -2, VehicleType::None}};
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        if (c.present) PlayerPrefs::SetInt("vehicle_equip", c.stored);
        PetVehicleProfile p;
        p.LoadData();
        EXPECT_EQ(p.vehicleEquip, c.loaded) << c.stored;
    }
}

TEST_F(PetVehicleProfileTest, ListsRoundTripAndSaveFlushesOnce) {
    PetVehicleProfile p;
    p.petUnlocked = {4, 1, 4};
    p.petEquiped = {1, 4};
    p.petInfoRewards = List(25, 2);
    p.vehicleEquip = VehicleType::Tiger;
    p.vehicleUnlocked = {5};
    p.vehicleInfoRewards = {0, 0, 0, 0, 3, 0, 0};
    const int flushes = store_->flushCount();
    p.OtherSave();
    EXPECT_EQ(store_->flushCount(), flushes + 1);
    p.OtherSave(false);
    EXPECT_EQ(store_->flushCount(), flushes + 1);

    PetVehicleProfile q;
    q.LoadData();
    EXPECT_EQ(q.petUnlocked, p.petUnlocked);
    EXPECT_EQ(q.petEquiped, p.petEquiped);
    EXPECT_EQ(q.petInfoRewards, p.petInfoRewards);
    EXPECT_EQ(q.vehicleEquip, VehicleType::Tiger);
    EXPECT_EQ(q.vehicleUnlocked, p.vehicleUnlocked);
    EXPECT_EQ(q.vehicleInfoRewards, p.vehicleInfoRewards);
}

TEST_F(PetVehicleProfileTest, RewardCountersExistOnlyForRealTypes) {
    PetVehicleProfile p;
    p.LoadData();
    p.AddInfoRewardPet(static_cast<PetType>(1));
    p.AddInfoRewardPet(static_cast<PetType>(25));
    p.AddInfoRewardVehicle(VehicleType::ThunderDragon);
    EXPECT_EQ(p.petInfoRewards[0], 1);
    EXPECT_EQ(p.petInfoRewards[24], 1);
    EXPECT_EQ(p.GetAddInfoRewardProgressPet(static_cast<PetType>(25)), 1);
    EXPECT_EQ(p.GetAddInfoRewardProgressVehicle(VehicleType::ThunderDragon), 1);
    EXPECT_EQ(store_->size(), 0u) << "counters reach the store only with the profile's save";

    const List pets = p.petInfoRewards, vehicles = p.vehicleInfoRewards;
    logs.Clear();
    for (int type : {0, 26, 255}) {
        p.AddInfoRewardPet(static_cast<PetType>(type));
        EXPECT_EQ(p.GetAddInfoRewardProgressPet(static_cast<PetType>(type)), 0);
    }
    p.AddInfoRewardVehicle(VehicleType::None);
    EXPECT_EQ(p.GetAddInfoRewardProgressVehicle(VehicleType::None), 0);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "None"));
    EXPECT_EQ(p.petInfoRewards, pets);
    EXPECT_EQ(p.vehicleInfoRewards, vehicles);

    // A profile never loaded has no counters at all.
    PetVehicleProfile empty;
    empty.AddInfoRewardPet(static_cast<PetType>(1));
    EXPECT_EQ(empty.GetAddInfoRewardProgressPet(static_cast<PetType>(1)), 0);
    EXPECT_EQ(empty.GetAddInfoRewardProgressVehicle(VehicleType::Tiger), 0);

    // Chests count nothing here.
    for (ChestType chest : {ChestType::Common, ChestType::Good, ChestType::Legend}) {
        p.UpdateAdsInfoRewardChest(chest);
        EXPECT_EQ(p.GetAdsInfoRewardProgressChest(chest), 0);
    }
    EXPECT_EQ(p.petInfoRewards, pets);
    EXPECT_EQ(p.vehicleInfoRewards, vehicles);
}

}  // namespace
