// Reward stands: the ring's listener, the video requests, the counting and the panels after a view.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "game/player/Pet/PetManager.h"
#include "game/player/Pet/PetRewardOnMap.h"
#include "game/player/Vehicle/VehicleManager.h"
#include "game/player/Vehicle/VehicleOnMap.h"
#include "packages/ads/AdManager.h"
#include "packages/ads/IAdsModule.h"
#include "tests/game/player/Vehicle/RideFixture.h"

namespace ridetest {
namespace {

using Tarnwick::PetRewardOnMap;
using Tarnwick::VehicleOnMap;
using Vantor::Ads::AdsCallback;
using Vantor::Ads::AdsType;

// Records the videos asked for and keeps their callbacks: a test completes one or leaves it.
struct FakeAds : Vantor::Ads::IAdsModule {
    void Init(Vantor::Ads::AdManager*, const Vantor::Ads::AdsUnitIds&, const Vantor::Ads::AdsUnitIds&,
              const std::vector<std::string>&) override {}
    void Update() override {}
    void UpdateBannerPosition() override {}
    void UpdateMRECPosition() override {}
    // True for each type, so no request can be turned away for want of a loaded video.
    bool IsLoaded(AdsType) override { return true; }
    void LoadAd(AdsType) override {}
    // Notes a rewarded request and holds its callback without running it, so the game sees a video
    // still playing until Complete(). Other types leave no trace. There is room for one callback:
    // a second rewarded request before completion replaces the first.
    void ShowAds(AdsType type, AdsCallback cb, const std::string& placement) override {
        if (type != AdsType::Rewarded) return;
        placements.push_back(placement);
        pending = std::move(cb);
    }
    void Hide(AdsType) override {}
    void Complete() {
        // The callback is moved out and pending cleared before the call, because the callback may
        // ask for another video. Clearing afterwards would wipe that new request. A second
        // Complete() with nothing asked in between does nothing.
        AdsCallback cb = std::move(pending);
        pending = nullptr;
        if (cb) cb();
    }
    std::vector<std::string> placements;
    AdsCallback pending;
};

// Finishes a view the way the bag does: at the price it unlocks and equips (or mounts).
struct FinishingBag : BagInventoryPanel {
    void CheckRewardPetComplete(SlotPet* slot, const RawPet& row, bool counted) override {
        // Pet views must arrive here with counted set. The comparison below reads the saved
        // progress and adds nothing to it, so the view has to be in the inventory already.
        EXPECT_TRUE(counted);
        auto& saved = Tarnwick::GameManager::Instance()->PlayerProfile()->inventoryProfile;
        // With a price of 3, progress 1 and 2 stop here and progress 3 goes on to unlock.
        if (saved.GetAddInfoRewardProgressPet(row.PetType) < row.Price) return;
        ++petUnlocks;
        auto* hub = Tarnwick::GameController::Instance();
        hub->UnlockPet(row.PetType, slot);
        hub->EquipPet(row.PetType, slot, false);
    }
    // The third argument is ignored and no unlock is counted; the vehicle test judges the result
    // by the saved vehicle, the number of carpets and the smoke.
    void CheckRewardVehicleComplete(SlotVehicle* slot, const RawVehicle& row, bool) override {
        auto& saved = Tarnwick::GameManager::Instance()->PlayerProfile()->inventoryProfile;
        if (saved.GetAddInfoRewardProgressVehicle(row.VehicleType) < row.Price) return;
        auto* hub = Tarnwick::GameController::Instance();
        hub->UnlockVehicle(row.VehicleType, slot);
        hub->GetVehicle(row.VehicleType, slot);
    }
    int petUnlocks = 0;
};

// Writes each opening as text such as "Kitten 1/3" and keeps the callback it was given, so a test
// can act as the player asking for one more video. Both overloads share the list and the callback,
// and the latest opening replaces the earlier callback.
struct RecordingCongrats : CongratulationPanel {
    void OpenCongratulationPanel(PetType type, std::function<void()> more, int cur, int max) override {
        opened.push_back(ToString(type) + " " + std::to_string(cur) + "/" + std::to_string(max));
        watchMore = std::move(more);
    }
    void OpenCongratulationPanel(VehicleType type, std::function<void()> more, int cur, int max) override {
        opened.push_back(ToString(type) + " " + std::to_string(cur) + "/" + std::to_string(max));
        watchMore = std::move(more);
    }
    // Views started from the panel end here instead of opening it again: the price-three test
    // expects two reports beside a single opening.
    void ReportWatchAdsComplete() override { ++reports; }
    std::vector<std::string> opened;
    std::function<void()> watchMore;
    int reports = 0;
};

// Adds the ads, the bag, the congratulation panel and the pet manager to the riding fixture and
// hooks them into the shared hub and UI. A stand's view runs from the ring, through a rewarded
// request held in the fake, to Complete(), which leads to the count, the bag's price check and the
// panel.
class StandTest : public RideTest {
protected:
    StandTest() {
        ads = GameObject::Create("Ads")->AddComponent<Vantor::Ads::AdManager>();
        auto module = std::make_unique<FakeAds>();  // after its set-up, which installs the stand-in
        // The raw pointer is taken before ownership moves to the ad manager. It is valid only
        // while the manager keeps this module, so a test that resets the module must not use it
        // afterwards.
        fake = module.get();
        ads->_adsModule = std::move(module);
        engine::Lifecycle::Batch batch;
        bag = GameObject::Create("Bag")->AddComponent<FinishingBag>();
        ui->bagPanel = bag;
        congrats = GameObject::Create("Congrats")->AddComponent<RecordingCongrats>();
        ui->congratPanel = congrats;
        pets = GameObject::Create("Pets")->AddComponent<Tarnwick::PetManager>();
        hub->_petManager = pets;
    }

    // A stand 10 m ahead: a 3 m trigger box on a kinematic body, with its ring.
    template <class Stand>
    Stand* MakeStand(const std::string& name, const Vector3& at = Vector3(0, 0, 10)) {
        GameObject* go = GameObject::Create(name);
        // The object stays inactive while its parts are added, so the stand is first enabled with
        // its collider, ring and text in place.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3(3, 3, 3));
        // Raising the centre by half the height puts the box from the ground to 3 m. At the
        // default place it spans z 8.5 to 11.5, so a player at the origin is outside and one at z
        // 10 is inside.
        box->SetCenter(Vector3(0, 1.5f, 0));
        box->SetIsTrigger(true);
        auto* stand = go->AddComponent<Stand>();
        auto* ring = GameObject::Create("Ring", go->transform())->AddComponent<ProgressReward>();
        ring->txtInfoReward = GameObject::Create("Info", go->transform())->AddComponent<engine::TextMesh>();
        stand->progressReward = ring;
        go->SetActive(true);
        return stand;
    }
    // Sets the kind before Init(), which shows progress for that kind. Registering the stand with
    // the pet manager lets UpdateProgress() and the manager's own Init() reach it.
    PetRewardOnMap* PetStand(PetType type) {
        auto* s = MakeStand<PetRewardOnMap>("Stand_" + ToString(type));
        s->petType = type;
        pets->petOnMaps.emplace_back(s);
        s->Init();
        return s;
    }
    // Moves the player in one jump, then steps three times so the trigger can notice the entry or
    // exit.
    void Walk(const Vector3& to) {
        player->transform()->SetPosition(to);
        Step(3);
    }
    // Fills the ring until it runs its listeners (about 0.36 s).
    void Empty(ProgressReward* ring) {
        // Setting the flag directly skips the trigger, so the player need not be near the stand.
        // The ring turns 360 degrees at 1000 a second, and 0.4 s leaves a little room beyond the
        // 0.36 s needed.
        ring->isFill = true;
        RunFor(0.4);
        // The ring drops the flag when it empties; if it is still set, the listeners have not run
        // and later checks would mean nothing.
        ASSERT_FALSE(ring->isFill);
    }
    static std::string Text(const PetRewardOnMap* stand) { return stand->progressReward->txtInfoReward->text(); }

    Vantor::Ads::AdManager* ads = nullptr;
    FakeAds* fake = nullptr;
    FinishingBag* bag = nullptr;
    RecordingCongrats* congrats = nullptr;
    Tarnwick::PetManager* pets = nullptr;
};

TEST_F(StandTest, EnteringFillsTheRingAndLeavingResetsItWithoutARequest) {
    Step();
    PetRewardOnMap* stand = PetStand(PetType::Puppy);
    Walk(Vector3(0, 0, 10));
    EXPECT_TRUE(stand->progressReward->isFill);
    // Shorter than the 0.36 s a full ring takes, so the player leaves with it partly emptied.
    RunFor(0.2);
    Walk(Vector3(0, 0, 0));
    EXPECT_FALSE(stand->progressReward->isFill);
    EXPECT_FLOAT_EQ(stand->progressReward->angle, 360);
    // Longer than a whole ring: one that kept running after the exit would have asked for a video
    // by now.
    RunFor(0.5);
    EXPECT_TRUE(fake->placements.empty());
    Walk(Vector3(0, 0, 10));
    RunFor(0.4);
    EXPECT_EQ(fake->placements, (std::vector<std::string>{"watch_ads_pet_Puppy"})) << "entering again fills anew";
}

TEST_F(StandTest, AReEnabledStandRequestsOneVideoPerRingAndAnUnfinishedOneCountsNothing) {
    Step();
    PetRewardOnMap* stand = PetStand(PetType::Kitten);
    // Switching off and on twice shows up a listener left behind by a disable: one emptied ring
    // would then ask for two or three videos instead of one.
    stand->gameObject()->SetActive(false);
    stand->gameObject()->SetActive(true);
    stand->gameObject()->SetActive(false);
    stand->gameObject()->SetActive(true);
    Empty(stand->progressReward.get());
    EXPECT_EQ(fake->placements, (std::vector<std::string>{"watch_ads_pet_Kitten"}));
    // Skipped or failed: the callback never comes.
    fake->pending = nullptr;
    Step(30);
    // The view counts when the callback runs, not when the video is asked for, so the saved
    // progress stays at zero and no panel opens.
    EXPECT_EQ(saved().GetAddInfoRewardProgressPet(PetType::Kitten), 0);
    EXPECT_TRUE(congrats->opened.empty());
    EXPECT_EQ(fake->placements.size(), 1u);
}

TEST_F(StandTest, APriceThreePetTakesTheStandViewAndTwoFromThePanelThenUnlocksOnce) {
    Step();
    PetRewardOnMap* stand = PetStand(PetType::Kitten);  // price 3
    Walk(Vector3(0, 0, 10));
    Empty(stand->progressReward.get());
    fake->Complete();
    EXPECT_EQ(Text(stand), "1/3");
    EXPECT_EQ(congrats->opened, (std::vector<std::string>{"Kitten 1/3"}));
    EXPECT_FALSE(stand->progressReward->isFill) << "the ring was reset";
    // The player is still inside the trigger. The reset ring must wait for a new entry, or it
    // would ask again about every third of a second.
    Step(60);
    EXPECT_EQ(fake->placements.size(), 1u) << "standing still asks for nothing more";

    // The two panel views raise the count from 1 to 2 and then to 3. The first stops at the price
    // check, the second unlocks, equips and hides the stand.
    for (int i = 0; i < 2; ++i) {
        congrats->watchMore();
        fake->Complete();
    }
    EXPECT_EQ(fake->placements.size(), 3u);
    EXPECT_EQ(congrats->reports, 2);
    EXPECT_EQ(congrats->opened.size(), 1u) << "views from the panel advance it";
    EXPECT_EQ(bag->petUnlocks, 1);
    // Kitten is saved as 2 in both lists, and a single entry in each shows it was neither unlocked
    // nor equipped twice.
    EXPECT_EQ(saved().petUnlocked, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(saved().petEquiped, (std::vector<std::int32_t>{2}));
    EXPECT_FALSE(stand->gameObject()->activeSelf());
    // This banner would betray a second attempt to equip the pet just equipped.
    EXPECT_NE(banner(), "You already equipped this pet");
}

TEST_F(StandTest, AFourthPetsStandUnlocksItAndShowsTheLimitOnce) {
    Step();
    // Equipping three pets directly fills the places without unlocking them, which is why the
    // unlocked list below holds just the fourth pet's number.
    for (PetType t : {PetType::Puppy, PetType::Kitten, PetType::Bunny}) hub->EquipPet(t, nullptr, false);
    PetRewardOnMap* stand = PetStand(PetType::Fox_Cub);
    Empty(stand->progressReward.get());
    fake->Complete();
    EXPECT_EQ(saved().petUnlocked, (std::vector<std::int32_t>{4}));
    // The unlock stands although the equip is refused: the pet is owned, and the three already out
    // remain.
    EXPECT_EQ(saved().petEquiped.size(), 3u);
    EXPECT_EQ(banner(), "Only 3 pets can be equipped at the same time");
}

TEST_F(StandTest, AVehicleStandMountsOnceWithOneSmoke) {
    Step();
    auto* stand = MakeStand<VehicleOnMap>("Stand_Carpet");
    stand->vehicleType = VehicleType::FlyingCarpet;  // price 2
    Step();                                          // it sets itself up when it starts
    // Smoke is compared with a starting value, so any made before the first view does not matter.
    const std::size_t before = smokes();
    // The first view brings progress to 1 of 2 and changes no vehicle; the second reaches the
    // price and mounts. The ring must have been reset in between, or the second pass would have
    // nothing to empty.
    for (int i = 0; i < 2; ++i) {
        Empty(stand->progressReward.get());
        fake->Complete();
    }
    EXPECT_EQ(fake->placements, (std::vector<std::string>{"watch_ads_vehicle_FlyingCarpet", "watch_ads_vehicle_FlyingCarpet"}));
    EXPECT_EQ(saved().vehicleInfoRewards[0], 2);
    EXPECT_EQ(saved().vehicleEquip, VehicleType::FlyingCarpet);
    // One carpet and one puff of smoke show that the mount ran once.
    EXPECT_EQ(Count(VehicleType::FlyingCarpet), 1);
    EXPECT_EQ(smokes(), before + 1);
    EXPECT_FALSE(stand->gameObject()->activeSelf());
}

TEST_F(StandTest, AViewCountedInTheBagRefreshesAndHidesTheStand) {
    Step();
    PetRewardOnMap* stand = PetStand(PetType::Kitten);
    // This changes the saved count alone; the stand catches up when the manager is told of the
    // change.
    saved().AddInfoRewardPet(PetType::Kitten);
    pets->UpdateProgress(PetType::Kitten);
    EXPECT_EQ(Text(stand), "1/3");
    EXPECT_TRUE(stand->gameObject()->activeSelf());
    // Two more views reach 3 of 3 before a single update, so hiding depends on the saved total and
    // not on how often the stand is refreshed.
    saved().AddInfoRewardPet(PetType::Kitten);
    saved().AddInfoRewardPet(PetType::Kitten);
    pets->UpdateProgress(PetType::Kitten);
    EXPECT_FALSE(stand->gameObject()->activeSelf());
}

TEST_F(StandTest, AFakedRewardCompletesInsideTheRingsRunAndTheStandRemovesItself) {
    Step();
    // Destroys the fake module, so the fixture's fake pointer must not be used from here on. With
    // the faked reward on, the view completes at once, while the ring is still running its
    // listeners.
    ads->_adsModule.reset();
    ads->isFakeReward = true;
    PetRewardOnMap* stand = PetStand(PetType::Puppy);  // price 1
    // Held on its own to inspect the ring after the stand hides; hiding deactivates the object and
    // does not destroy it.
    ProgressReward* ring = stand->progressReward.get();
    Empty(ring);
    EXPECT_EQ(saved().petUnlocked, (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(stand->gameObject()->activeSelf());
    // The stand took its listener off during the very run that called it, so the ring must
    // tolerate removal while it goes through its listeners.
    EXPECT_EQ(ring->action.listenerCount(), 0);
    EXPECT_EQ(congrats->opened, (std::vector<std::string>{"Puppy 1/1"}));
}

TEST_F(StandTest, StartUpHidesUnlockedKindsAndAStandOfNoKind) {
    Step();
    saved().petUnlocked = {1};
    PetRewardOnMap* unlocked = PetStand(PetType::Puppy);
    PetRewardOnMap* locked = PetStand(PetType::Kitten);
    // Built without PetStand(), so it has no kind and no Init() of its own until the manager's
    // start-up reaches it. That must log the error and hide it without stopping the others.
    auto* none = MakeStand<PetRewardOnMap>("Stand_None");
    pets->petOnMaps.emplace_back(none);
    pets->Init();
    EXPECT_FALSE(unlocked->gameObject()->activeSelf());
    EXPECT_TRUE(locked->gameObject()->activeSelf());
    EXPECT_EQ(Text(locked), "0/3");
    EXPECT_FALSE(none->gameObject()->activeSelf());
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Stand_None has no kind"));
}

}  // namespace
}  // namespace ridetest
