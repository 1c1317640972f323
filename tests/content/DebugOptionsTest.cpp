// The debug panel's options on the real game scene, and in the loading scene where most have no target.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DebugMenu.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/core/Event/AddBurnableToCampfire.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "packages/ads/AdManager.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/content/GameSceneFixture.h"
#include "tools/Debug/DebugMenuOptions.h"

namespace {

using engine::DebugMenu;

// A banner that was never created and one that exists but is hidden both give false here, so
// callers can only tell whether a banner is on screen, not why it is absent.
bool BannerVisible() {
    for (const auto& v : engine::AdMediationSdk::adViews())
        if (v.format == engine::AdFormat::Banner && v.visible) return true;
    return false;
}

// Options are pressed by name through DebugMenu, as the panel does, or called directly on the
// options member when a value has to be read back. That member is built after the base constructor
// has installed a fresh store, and before the constructor body seeds it.
class DebugOptionsTest : public testsupport::GameSceneFixture {
protected:
    // The stats must be in the store before StartGame loads a scene, so they are written here,
    // once the base has put the chosen store in place.
    explicit DebugOptionsTest(Store store = Store::Memory) : GameSceneFixture(store) {
        engine::PlayerPrefs::SetString("st", testsupport::kHardyStats);
    }
    // Counts only the two fuels the options are expected to send; an event with another id leaves
    // both counters alone.
    struct FuelCounter {
        int logs = 0, gasCans = 0;
        void OnFuel(AddBurnableToCampfire& e) {
            if (e.id == FuelID::Log) ++logs;
            if (e.id == FuelID::GasCan) ++gasCans;
        }
    };
    DebugMenuOptions options;
};

// The store is chosen in the constructor because the base installs it there. SQLite is needed so
// that the values can be read back from disk after the game has quit.
class DebugOptionsSavedTest : public DebugOptionsTest {
protected:
    DebugOptionsSavedTest() : DebugOptionsTest(Store::Sqlite) {}
};

TEST_F(DebugOptionsTest, EachOptionActsOnTheGame) {
    ASSERT_TRUE(StartGame());
    auto& bus = Ostrel::Core::EventManager::Instance();
    FuelCounter fuel;
    // The bus is handed the address of a local object, so the listener has to be removed before
    // the test returns, or a later fuel event would reach a dead counter.
    bus.AddListener<AddBurnableToCampfire>(&fuel, &FuelCounter::OnFuel);
    EXPECT_TRUE(DebugMenu::Press("Add_1_Fuel"));
    EXPECT_TRUE(DebugMenu::Press("Add_10_Fuel"));
    bus.RemoveListener<AddBurnableToCampfire>(&fuel, &FuelCounter::OnFuel);
    // The ten-fuel option is expected to send one gas can rather than ten logs, hence one of each
    // after two presses.
    EXPECT_EQ(fuel.logs, 1);
    EXPECT_EQ(fuel.gasCans, 1);

    // The order matters: x1 comes last, so the rest of the test runs at normal speed.
    for (auto [name, scale] : {std::pair{"Time_x6", 6.f}, {"Time_x3", 3.f}, {"Time_x1", 1.f}}) {
        EXPECT_TRUE(DebugMenu::Press(name));
        EXPECT_EQ(engine::Time::timeScale(), scale) << name;
    }

    int refreshes = 0;
    // The game's own hook is wrapped, not dropped, and may be empty, so it is tested before the
    // call. The wrapper refers to locals of this test and must be swapped back out before they go.
    auto previous = Hollowmere::AmmoProfiles::RefreshBulletCounter;
    Hollowmere::AmmoProfiles::RefreshBulletCounter = [&] {
        ++refreshes;
        if (previous) previous();
    };
    EXPECT_TRUE(DebugMenu::Press("HackBullet"));
    Hollowmere::AmmoProfiles::RefreshBulletCounter = previous;
    // Six ammo types are filled by one press, yet the counter is to be redrawn once, not once per
    // type.
    EXPECT_EQ(refreshes, 1);
    auto& ammo = Tarnwick::GameManager::Instance()->PlayerProfile()->ammoProfile;
    for (AmmoType t : {AmmoType::Revolver_Ammo, AmmoType::Crossbow_Ammo, AmmoType::Shotgun_Ammo,
                       AmmoType::FrozenShuriken_Ammo, AmmoType::RayGun_Ammo, AmmoType::SnowBall_Ammo})
        EXPECT_EQ(ammo.GetAmmo(t), 50);

    PlayerInventory* inventory = hub->PlayerInventory();
    // Counts are compared with what the player held before, so the test does not depend on the
    // starting inventory.
    const int balls = inventory->GetCount(GlobalItemID::Christmast_Ball);
    EXPECT_TRUE(DebugMenu::Press("HackChristMastBallx100"));
    EXPECT_EQ(inventory->GetCount(GlobalItemID::Christmast_Ball), balls + 100);
    const int slots = inventory->MaxSlot();
    EXPECT_TRUE(DebugMenu::Press("HackSlot"));
    EXPECT_EQ(inventory->MaxSlot(), slots + 2);

    EXPECT_TRUE(DebugMenu::Press("Christmas_Mode"));
    EXPECT_TRUE(hub->isNoelEvent);
    EXPECT_TRUE(DebugMenu::Press("Christmas_Mode"));
    EXPECT_FALSE(hub->isNoelEvent);
}

TEST_F(DebugOptionsTest, TheBannerToggleStoresItsValueAndNoAdsKeepsTheBannerAway) {
    ASSERT_TRUE(StartGame());
    RunFor(2.0);
    // Without an argument Banner_Toggle reads the stored value; with one it sets it. The banner
    // must start on, or switching it off would prove nothing.
    ASSERT_TRUE(options.Banner_Toggle());
    options.Banner_Toggle(false);
    RunFor(0.2);
    EXPECT_FALSE(options.Banner_Toggle());
    EXPECT_FALSE(BannerVisible());

    EXPECT_TRUE(DebugMenu::Press("NoAds"));
    auto* ads = Vantor::Ads::AdManager::Instance();
    EXPECT_TRUE(ads->isFakeBanner && ads->isFakeInter && ads->isFakeOpenApp && ads->isFakeReward);
    // The stored value and the visible banner are checked apart: after NoAds the toggle still
    // remembers true, while no banner may appear.
    options.Banner_Toggle(true);
    RunFor(0.5);
    EXPECT_TRUE(options.Banner_Toggle());
    EXPECT_FALSE(BannerVisible());
}

TEST_F(DebugOptionsTest, PressesInTheLoadingSceneWarnAndChangeNothing) {
    engine::Debug::SetForceEnabled(true);  // the loading scene switches the developer log off
    app.LoadSceneNow(0);
    Step(2);
    // Press is expected to return true even where the option finds no target; the missing target
    // shows in the log instead.
    for (const char* name : {"HackSlot", "HackChristMastBallx100", "Christmas_Mode", "Add_1_Fuel", "Skip_1_Day",
                             "ChangeNoelEvent"})
        EXPECT_TRUE(DebugMenu::Press(name)) << name;
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "[DebugMenuOptions] HackSlot: no player inventory"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "[DebugMenuOptions] Christmas_Mode: no game scene"));
    engine::Debug::SetForceEnabled(false);
    // Loading must still reach the game scene after the presses, within 25 seconds.
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene()->buildIndex() == 1; }, 25));
}

TEST_F(DebugOptionsSavedTest, CheatsAreSavedAtQuit) {
    ASSERT_TRUE(StartGame());
    for (const char* name : {"HackBullet", "Get_10_Cup", "HackSlot", "Skip_1_Day"}) EXPECT_TRUE(DebugMenu::Press(name));
    RunFor(1.0);
    app.Quit();
    Step(2);

    // A second store opened on the same folder reads what reached the disk, not what the running
    // game holds in memory.
    engine::SqlitePreferencesStore saved(dataDir);
    auto intOf = [&](const char* key) {
        const engine::PreferenceValue* v = saved.Find(key);
        // The type is checked before std::get, which throws on another alternative. A missing key
        // or wrong type gives -1, which none of the expected values 50, 10 and 2 can match.
        return v && engine::TypeOf(*v) == engine::PreferenceType::Int ? std::get<std::int32_t>(*v) : -1;
    };
    for (const char* key : {"revolver_ammo", "shotgun_ammo", "crossbow_ammo", "raygun_ammo", "snowball_ammo",
                            "frozen_shuriken_ammo"})
        EXPECT_EQ(intOf(key), 50) << key;
    EXPECT_EQ(intOf("Cup"), 10);
    EXPECT_EQ(intOf("player_day"), 2);
    std::string inventory = saved.GetString("P_I");
    // Whitespace is stripped so that the search does not depend on how the JSON is laid out. The
    // unsigned char parameter matters because std::isspace is undefined for negative values.
    std::erase_if(inventory, [](unsigned char c) { return std::isspace(c); });
    EXPECT_NE(inventory.find("\"SlotBonus\":2"), std::string::npos) << inventory;
}

}  // namespace
