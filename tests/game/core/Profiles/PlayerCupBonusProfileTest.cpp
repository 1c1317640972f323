#include "game/core/Profiles/PlayerCupBonusProfile.h"

#include <memory>
#include <vector>

#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Data/GameData.h"
#include "game/core/Profiles/PlayerProfiles.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::PlayerPrefs;
using Tarnwick::PlayerProfiles;
using List = std::vector<std::int32_t>;

struct CupCounter {
    int raised = 0;
    void OnCup(AddCupEvent&) { ++raised; }
};

struct BurstCounter : Tarnwick::ProfileFeedback {
    int bursts = 0;
    void PlayCupBurst() override { ++bursts; }
};

class PlayerCupBonusProfileTest : public testsupport::EngineTest {
protected:
    PlayerCupBonusProfileTest() {
        auto store = std::make_unique<engine::MemoryPreferencesStore>();
        store_ = store.get();
        PlayerPrefs::SetStore(std::move(store));

        RawWP axe;
        axe.WeaponID = WeaponID::Axe_1;
        axe.Cup = 5;
        data.rawWeaponData.rawWPs.push_back(axe);
        RawBag pouch;
        pouch.BagID = GlobalItemID::Pouch_I;
        pouch.Cup = 7;
        data.rawBagData.rawBags.push_back(pouch);
        RawContruction bed;
        bed.ProductID = ProductID::Bed_1;
        bed.Cup = 11;
        data.rawContructionData.rawContructions.push_back(bed);
        for (int t = 1; t <= 3; ++t) {
            RawPet pet;
            pet.PetType = static_cast<PetType>(t);
            pet.Cup = 100 * t;
            data.rawPetData.rawPets.push_back(pet);
            RawVehicle vehicle;
            vehicle.VehicleType = static_cast<VehicleType>(t);
            vehicle.Cup = 1000 * t;
            data.rawVehicleData.rawVehicles.push_back(vehicle);
        }
        for (int t : {0, 3, 8}) {
            RawOutfit outfit;
            outfit.CharacterType = static_cast<CharacterType>(t);
            outfit.Cup = 10000 + t;
            data.rawOutfitData.rawOutfits.push_back(outfit);
        }
        profile = std::make_unique<PlayerProfiles>();
        Ostrel::Core::EventManager::Instance().AddListener<AddCupEvent>(&cups, &CupCounter::OnCup);
    }
    ~PlayerCupBonusProfileTest() override {
        Ostrel::Core::EventManager::Instance().RemoveAllListener();
        PlayerProfiles::SetFeedback(nullptr);
    }

    Hollowmere::PlayerCupBonusProfile& bonus() { return profile->playerCupBonusProfile; }

    engine::MemoryPreferencesStore* store_;
    GameData data;
    std::unique_ptr<PlayerProfiles> profile;
    CupCounter cups;
};

TEST_F(PlayerCupBonusProfileTest, ItemsAndCraftsPayOnceAcrossBothLists) {
    struct Step {
        bool craft;
        GlobalItemID id;
        int cupAfter;
    } steps[] = {
        {false, GlobalItemID::Axe_1, 5},     {false, GlobalItemID::Axe_1, 5},    // picked up twice
        {false, GlobalItemID::Pouch_I, 12},  {true, GlobalItemID::Pouch_I, 12},  // a bag is no product
        {true, GlobalItemID::Bed_1, 23},     {false, GlobalItemID::Bed_1, 23},   // crafted first, then picked up
        {true, GlobalItemID::Bed_1, 23},     {false, GlobalItemID::Apple, 23},   // neither weapon nor bag
        {false, GlobalItemID::Axe_2, 23},    {false, GlobalItemID::Pouch_II, 23},  // no row
        {true, GlobalItemID::Bed_2, 23},     {false, static_cast<GlobalItemID>(222), 23},
    };
    for (const auto& s : steps) {
        if (s.craft)
            bonus().CheckForGrantingBonus_CraftItem(s.id, data);
        else
            bonus().CheckForGrantingBonus_Item(s.id, data);
        EXPECT_EQ(profile->Cup, s.cupAfter) << static_cast<int>(s.id);
    }
    EXPECT_EQ(bonus().bonusGrantedItemIDs, (List{0, 37}));
    EXPECT_EQ(bonus().bonusGrantedCraftItemIDs, (List{49}));
    EXPECT_EQ(cups.raised, 3);
}

TEST_F(PlayerCupBonusProfileTest, AnAxeFirstCraftedPaysNothingWhenPickedUp) {
    bonus().bonusGrantedCraftItemIDs = {0};
    bonus().CheckForGrantingBonus_Item(GlobalItemID::Axe_1, data);
    EXPECT_EQ(profile->Cup, 0);
    EXPECT_TRUE(bonus().bonusGrantedItemIDs.empty());
}

TEST_F(PlayerCupBonusProfileTest, PetsVehiclesAndOutfitsPayOnceAndTypeZeroIsRecordedFree) {
    bonus().CheckForGrantingBonus_Pet(PetType::None, data);
    bonus().CheckForGrantingBonus_Pet(static_cast<PetType>(2), data);
    bonus().CheckForGrantingBonus_Pet(static_cast<PetType>(2), data);
    bonus().CheckForGrantingBonus_Pet(static_cast<PetType>(9), data);  // no row
    EXPECT_EQ(profile->Cup, 200);
    EXPECT_EQ(bonus().bonusGrantedPetIDs, (List{0, 2}));

    bonus().CheckForGrantingBonus_Vehicle(VehicleType::None, data);
    bonus().CheckForGrantingBonus_Vehicle(static_cast<VehicleType>(3), data);
    bonus().CheckForGrantingBonus_Vehicle(static_cast<VehicleType>(3), data);
    EXPECT_EQ(profile->Cup, 3200);
    EXPECT_EQ(bonus().bonusGrantedVehicleIDs, (List{0, 3}));

    bonus().CheckForGrantingBonus_Outfit(static_cast<CharacterType>(0), data);
    bonus().CheckForGrantingBonus_Outfit(static_cast<CharacterType>(3), data);
    bonus().CheckForGrantingBonus_Outfit(static_cast<CharacterType>(3), data);
    EXPECT_EQ(profile->Cup, 13203);
    EXPECT_EQ(bonus().bonusGrantedOutfitIDs, (List{0, 3}));
    EXPECT_EQ(cups.raised, 3);
}

TEST_F(PlayerCupBonusProfileTest, TheStartPassPaysWhatWasUnlockedButNeverPaid) {
    profile->inventoryProfile.petUnlocked = {1, 2, 2};
    profile->inventoryProfile.vehicleUnlocked = {3};
    profile->outfitProfile.skinUnlocked.push_back(static_cast<CharacterType>(8));  // a duplicate
    bonus().bonusGrantedPetIDs = {1};
    BurstCounter feedback;
    PlayerProfiles::SetFeedback(&feedback);

    bonus().AdditionalLoadingProcess(data);
    // Skipping the animation does not hold back the burst of a positive payment.
    EXPECT_EQ(feedback.bursts, 3);
    // Pet 2 once, vehicle 3, outfit 8 once; outfit 0 recorded free.
    EXPECT_EQ(profile->Cup, 200 + 3000 + 10008);
    EXPECT_EQ(bonus().bonusGrantedPetIDs, (List{1, 2}));
    EXPECT_EQ(bonus().bonusGrantedVehicleIDs, (List{3}));
    EXPECT_EQ(bonus().bonusGrantedOutfitIDs, (List{0, 8}));
    EXPECT_EQ(cups.raised, 3);

    // Once saved, a later start pays nothing.
    profile->Save();
    profile = std::make_unique<PlayerProfiles>();
    const int cupsBefore = profile->Cup;
    bonus().AdditionalLoadingProcess(data);
    EXPECT_EQ(profile->Cup, cupsBefore);
}

TEST_F(PlayerCupBonusProfileTest, ListsRoundTripAndMissingOnesStartEmpty) {
    bonus().bonusGrantedItemIDs = {0, 61};
    bonus().bonusGrantedCraftItemIDs = {49};
    bonus().bonusGrantedPetIDs = {0};
    bonus().bonusGrantedVehicleIDs = {};
    bonus().bonusGrantedOutfitIDs = {0, 8, 8};
    const int flushes = store_->flushCount();
    bonus().SaveCupBonusProfile();
    EXPECT_EQ(store_->flushCount(), flushes + 1);
    EXPECT_EQ(PlayerPrefs::GetString("granted_cup_bonus_items"), "0,61");
    EXPECT_EQ(PlayerPrefs::GetString("granted_cup_bonus_vehicles", "missing"), "");

    PlayerPrefs::DeleteKey("granted_cup_bonus_pets");
    Hollowmere::PlayerCupBonusProfile loaded(*profile);
    loaded.LoadCupBonusProfile();
    EXPECT_EQ(loaded.bonusGrantedItemIDs, (List{0, 61}));
    EXPECT_EQ(loaded.bonusGrantedCraftItemIDs, (List{49}));
    EXPECT_TRUE(loaded.bonusGrantedPetIDs.empty());
    EXPECT_TRUE(loaded.bonusGrantedVehicleIDs.empty());
    EXPECT_EQ(loaded.bonusGrantedOutfitIDs, (List{0, 8, 8}));
}

}  // namespace
