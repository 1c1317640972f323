// Pets, vehicles and reward stands on the real game scene.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Pet/PetManager.h"
#include "game/player/Skin/SkinManager.h"
#include "game/player/Vehicle/VehicleManager.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Drives pets, vehicles and the stands that give them for advertisement views on the loaded game
// scene. A test starts the game, moves the player with Teleport or injected touches and lets
// frames run. It then reads the outcome from the managers behind hub, the saved profile or the
// recorded analytics events. The base fixture defaults to a memory store, while RideSavedTest asks
// for SQLite so rows can be read back after quitting, and puts the wall clock under test control.
// Preferences that shape the start have to be written before StartGame.
class RideSceneTest : public testsupport::GameSceneFixture {
protected:
    // The stats go into the preferences during construction, so they are there before any test
    // body calls StartGame. The store is a parameter because a derived fixture needs a different
    // one.
    explicit RideSceneTest(Store store = Store::Memory) : GameSceneFixture(store) {
        engine::PlayerPrefs::SetString("st", testsupport::kHardyStats);
    }
    // Input is injected through static calls, so a finger still held when an ASSERT leaves a test
    // early would otherwise reach the next test.
    ~RideSceneTest() override { engine::InputInjector::ReleaseAll(); }

    // The returned pointer is borrowed from petOnMaps, which keeps ownership. It is null when no
    // stand has that type, so callers assert it first.
    Tarnwick::PetRewardOnMap* PetStand(PetType type) const {
        for (const auto& s : hub->_petManager->petOnMaps)
            if (s && s->petType == type) return s.get();
        return nullptr;
    }
    // Searches every event recorded so far and accepts the placement in any string parameter,
    // whatever that parameter is called. Parameters of another type make get_if return null and
    // are skipped.
    static bool Requested(const std::string& placement) {
        for (const auto& e : engine::AnalyticsSdk::events())
            if (e.name == "AdsReward_CallShow")
                for (const auto& p : e.parameters)
                    if (const auto* v = std::get_if<std::string>(&p.value); v && *v == placement) return true;
        return false;
    }
    // Looks the profile up again on each call and returns a reference, so a polling lambda sees
    // the counts as they change.
    Tarnwick::PetVehicleProfile& saved() const {
        return Tarnwick::GameManager::Instance()->PlayerProfile()->inventoryProfile;
    }
};

TEST_F(RideSceneTest, TheCampsStandsShowTheirPricesAndWalkingIntoOneCountsAView) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(hub->_petManager && hub->_vehicleManager && hub->_skinManager);
    EXPECT_EQ(hub->_petManager->petOnMaps.size(), 3u);
    EXPECT_EQ(hub->_vehicleManager->vehicleOnMaps.size(), 2u);
    EXPECT_EQ(hub->_skinManager->skinOnMaps.size(), 2u);
    for (const auto& s : hub->_vehicleManager->vehicleOnMaps) {
        ASSERT_TRUE(s && s->rawVehicle);
        EXPECT_TRUE(s->gameObject()->activeInHierarchy());
        // No view has been counted yet, so the left number is 0: a stand with a Price of 2 must
        // read "0/2".
        EXPECT_EQ(s->progressReward->txtInfoReward->text(), "0/" + std::to_string(s->rawVehicle->Price));
    }

    Tarnwick::PetRewardOnMap* puppy = PetStand(PetType::Puppy);
    ASSERT_TRUE(puppy);
    RunFor(6);  // the start's app-open advertisement closes first
    Teleport(puppy->transform()->position() + Vector3(0, 0.5f, 0), 0);
    // The view is counted some time after the player arrives, so the saved counter is polled for
    // up to 15 s instead of being checked once.
    ASSERT_TRUE(RunUntil([&] { return saved().GetAddInfoRewardProgressPet(PetType::Puppy) == 1; }, 15));
    EXPECT_TRUE(Requested("watch_ads_pet_Puppy"));
    // The player is still on the stand during these 3 s. The counter must stay at exactly 1, which
    // shows that a visit counts once and not for as long as it lasts.
    RunFor(3);
    EXPECT_EQ(saved().GetAddInfoRewardProgressPet(PetType::Puppy), 1) << "standing still asks for nothing more";
}

TEST_F(RideSceneTest, AMountedVehicleDrivesFromTheStickAndPetsFollowOnTheAuthoredMesh) {
    ASSERT_TRUE(StartGame());
    hub->EquipPet(PetType::Kitten, nullptr, false);
    ASSERT_EQ(hub->petControllers.size(), 1u);
    Tarnwick::PetController* pet = hub->petControllers[0].get();
    EXPECT_TRUE(pet->agent->isOnNavMesh());

    hub->GetVehicle(VehicleType::Tiger, nullptr);
    Tarnwick::VehicleController* v = hub->_vehicleController.get();
    ASSERT_TRUE(v);
    // Being mounted shows in the hierarchy: the player's transform becomes a child of the
    // vehicle's. After ExitVehicle the parent is null again.
    EXPECT_EQ(PlayerTransform()->parent(), v->transform());
    RunFor(1.0);
    EXPECT_TRUE(v->Grounded);

    engine::Joystick* stick = nullptr;
    // More than one joystick may be active, so the movement stick is picked by its object's name.
    // If several matched, the last would win.
    for (engine::Joystick* j : engine::Joystick::Active())
        if (j->gameObject()->name() == "Move") stick = j;
    ASSERT_TRUE(stick);
    const Vector3 start = v->transform()->position();
    std::array<Vector3, 4> corners;
    stick->background()->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their average is the centre: (100, 100) and (300,
    // 300) give (200, 200).
    const Vector2 c((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    engine::InputInjector::TouchBegin(0, c);
    // A frame between touch and drag lets the stick see the press at its centre before the finger
    // moves 200 up.
    Step();
    engine::InputInjector::TouchMove(0, c + Vector2(0, 200));
    RunFor(2.0, 1.0f / 60.0f);
    engine::InputInjector::TouchEnd(0);
    // More than 8 units in a straight line after 2 s of driving means an average above 4 units a
    // second.
    EXPECT_GT(Vector3::Distance(v->transform()->position(), start), 8.0f);
    // No frame has run since TouchEnd, so the vehicle must still count as moving, by its flag or
    // by its remaining speed.
    EXPECT_TRUE(v->_isMove || v->_speed > 0);
    RunFor(3.0);
    EXPECT_LT(Vector3::Distance(pet->transform()->position(), v->transform()->position()), 8.0f) << "the pet caught up";
    EXPECT_FALSE(logs.Contains("Agent"));

    hub->ExitVehicle(true);
    EXPECT_EQ(PlayerTransform()->parent(), nullptr);
    EXPECT_EQ(saved().vehicleEquip, VehicleType::None);
}

// Adds what the saving tests need: a store on disk that a second reader can open after the app
// quits, and a wall clock that moves only as far as the test pushes it.
class RideSavedTest : public RideSceneTest {
protected:
    // The advertisements reload on the wall clock: a fake one moves with the game's time here.
    RideSavedTest() : RideSceneTest(Store::Sqlite) { engine::WallClock::SetFake(engine::WallClock::Now()); }
    // The fake clock is set through a static call and has to be removed, or later tests would run
    // on it too.
    ~RideSavedTest() override { engine::WallClock::ClearFake(); }
    Tarnwick::VehicleOnMap* VehicleStand(VehicleType type) const {
        for (const auto& s : hub->_vehicleManager->vehicleOnMaps)
            if (s && s->vehicleType == type) return s.get();
        return nullptr;
    }
    // Stands on the stand until its kind has `views` views; false after 15 s.
    bool ViewAt(Tarnwick::RewardStand* stand, const std::function<int()>& views, int wanted) {
        Teleport(stand->transform()->position() + Vector3(0, 0.5f, 0), 0);
        return RunUntil(
            [&] {
                // The condition has a side effect on purpose: every poll pushes the fake clock on
                // by 0.1 s, which lets advertisements reload during the wait.
                engine::WallClock::Advance(0.1);
                // The match is exact, so a counter that jumps past the wanted number ends in a
                // timeout and a false result.
                return views() == wanted;
            },
            15);
    }
};

// The Puppy's stand once and the carpet's twice, with the stand-in's rewards: unlocked, followed
// and ridden, and all of it in the store after quitting.
TEST_F(RideSavedTest, ThePuppyAndTheCarpetFromTheirStandsAreSavedAtQuit) {
    ASSERT_TRUE(StartGame());
    Tarnwick::PetRewardOnMap* puppy = PetStand(PetType::Puppy);
    Tarnwick::VehicleOnMap* carpet = VehicleStand(VehicleType::FlyingCarpet);
    ASSERT_TRUE(puppy && carpet);
    RunFor(6);  // the start's app-open advertisement closes first
    // The starting position is kept as a place off the stands, to return to between visits.
    const Vector3 camp = PlayerTransform()->position();

    ASSERT_TRUE(ViewAt(puppy, [&] { return saved().GetAddInfoRewardProgressPet(PetType::Puppy); }, 1));
    EXPECT_TRUE(Requested("watch_ads_pet_Puppy"));
    ASSERT_EQ(hub->petControllers.size(), 1u) << "the Puppy follows";
    EXPECT_FALSE(puppy->gameObject()->activeInHierarchy()) << "its stand is gone";
    Teleport(camp, 1.0);

    const auto carpetViews = [&] { return saved().GetAddInfoRewardProgressVehicle(VehicleType::FlyingCarpet); };
    ASSERT_TRUE(ViewAt(carpet, carpetViews, 1));
    EXPECT_EQ(saved().vehicleEquip, VehicleType::None) << "one view of two";
    // Staying on a stand does not bring a second view, so the player leaves for a second before
    // coming back for view two.
    Teleport(camp, 1.0);
    ASSERT_TRUE(ViewAt(carpet, carpetViews, 2));
    EXPECT_TRUE(Requested("watch_ads_vehicle_FlyingCarpet"));
    RunFor(0.5);
    ASSERT_TRUE(hub->_vehicleController);
    EXPECT_EQ(PlayerTransform()->parent(), hub->_vehicleController->transform()) << "riding the carpet";
    EXPECT_FALSE(logs.Contains("Agent"));

    app.Quit();
    Step(2);
    // A second store opened on the same directory reads what was really written, not values still
    // held by the running game.
    engine::SqlitePreferencesStore store(dataDir);
    std::string rewards = "1";
    // Builds a list of 25 numbers, "1" followed by 24 times ",0": the Puppy's single view is in
    // the first place and no other pet has any.
    for (int i = 0; i < 24; ++i) rewards += ",0";
    EXPECT_EQ(store.GetString("pet_unlocked"), "1");
    EXPECT_EQ(store.GetString("pet_use"), "1");
    EXPECT_EQ(store.GetString("pet_info_reward"), rewards);
    EXPECT_EQ(store.GetString("vehicle_unlocked"), "1");
    EXPECT_EQ(store.GetInt("vehicle_equip"), 1);
    // The carpet holds the first of seven places with its two views; the other vehicles stay at 0.
    EXPECT_EQ(store.GetString("vehicle_info_reward"), "2,0,0,0,0,0,0");
}

// Those rows at the next start: the Puppy follows at the first ground check, the carpet is
// mounted a second later, and the rows stay as they were.
TEST_F(RideSavedTest, ASavedPetAndVehicleComeBackAtStartUp) {
    // The rows are written before StartGame because the start is what reads them. No view counts
    // are given, so the unlocked and equipped rows alone must bring both back.
    engine::PlayerPrefs::SetString("pet_unlocked", "1");
    engine::PlayerPrefs::SetString("pet_use", "1");
    engine::PlayerPrefs::SetString("vehicle_unlocked", "1");
    engine::PlayerPrefs::SetInt("vehicle_equip", 1);
    // The short 0.3 s settling time matters: the test must look after the pet has appeared but
    // before the ride is mounted.
    ASSERT_TRUE(StartGame(25, 0.3));
    ASSERT_EQ(hub->petControllers.size(), 1u);
    EXPECT_EQ(hub->petControllers[0]->petType, PetType::Puppy);
    EXPECT_EQ(PlayerTransform()->parent(), nullptr) << "the ride waits a second";
    RunFor(1.0);
    ASSERT_TRUE(hub->_vehicleController);
    EXPECT_EQ(hub->_vehicleController->_vehicleType, VehicleType::FlyingCarpet);
    EXPECT_EQ(PlayerTransform()->parent(), hub->_vehicleController->transform());
    EXPECT_EQ(hub->petControllers.size(), 1u) << "no second Puppy";
    // Comparing the whole vector also catches a duplicate, since {1, 1} would not match.
    EXPECT_EQ(saved().petEquiped, std::vector<std::int32_t>{1});
    EXPECT_EQ(saved().vehicleEquip, VehicleType::FlyingCarpet);
    EXPECT_FALSE(logs.Contains("Agent"));
}

}  // namespace
