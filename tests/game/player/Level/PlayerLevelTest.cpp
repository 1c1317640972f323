/*
 * Checks how gained experience turns into levels, how the "Lv" record is read and written, and
 * which experience event each game event maps to. The fixture supplies a three-row level table and
 * links the level and its manager into the hub. SetInfor comes first, as it loads the record and
 * sets the requirement; GainXP then adds, saves and may raise the level, which stops game time
 * when a level-up panel is wired.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/player/Level/LevelManager.h"
#include "game/player/Level/PlayerLevel.h"
#include "game/player/Level/PlayerLevelProfile.h"
#include "packages/ui/UIPanel.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::PlayerPrefs;

class PlayerLevelTest : public playertest::PlayerTest {
protected:
    PlayerLevelTest() {
        // Each row is a level and the experience it asks for: 100 at level 1, 150 at level 2, 200
        // at level 3. So short a table lets a test run past its end in one gain.
        gm->data.rawLevelData.rawLevels = {{1, 100}, {2, 150}, {3, 200}};
        engine::Lifecycle::Batch batch;
        level = engine::GameObject::Create("Level")->AddComponent<PlayerLevel>();
        manager = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        hub->playerLevel = level;
        hub->LevelManager = manager;
    }
    // The time scale is global, and a level-up with a panel leaves it at 0. Without this reset the
    // next test would start with time stopped.
    ~PlayerLevelTest() override { engine::Time::SetTimeScale(1); }

    // Left out of the constructor because one test needs the scene without a panel. Call it before
    // the gain that should pause the game.
    void WirePanel() {
        engine::Lifecycle::Batch batch;
        auto* go = engine::GameObject::Create("LevelUp");
        go->AddComponent<Ostrel::UI::UIPanel>();
        ui->levelUpPanel = go->AddComponent<LevelUpPanel>();
    }

    PlayerLevel* level = nullptr;
    LevelManager* manager = nullptr;
};

TEST_F(PlayerLevelTest, NewGameAndGains) {
    level->SetInfor();
    EXPECT_EQ(level->CurrentLevel, 1);
    EXPECT_EQ(level->CurrentXP, 0);
    EXPECT_EQ(level->RequiredXP, 100);
    level->GainXP(99);
    EXPECT_EQ(level->CurrentLevel, 1);
    EXPECT_EQ(PlayerPrefs::GetString("Lv"), R"({"Level":1,"CurrentXP":99})");
    EXPECT_FALSE(info->lastExpBarLevelUp);
    WirePanel();
    level->GainXP(1);  // exactly the requirement
    EXPECT_EQ(level->CurrentLevel, 2);
    EXPECT_EQ(level->RequiredXP, 150);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(info->lastExpBarLevelUp);
}

// 250 is far above the 100 needed, yet the level rises by one and the other 150 are dropped,
// although they would just meet level 2's requirement.
TEST_F(PlayerLevelTest, OneGainRaisesOneLevelAndPauses) {
    WirePanel();
    level->SetInfor();
    // An unchanged flush count after the gain shows that the record is set in the preferences but
    // not flushed at once.
    const auto flushes = static_cast<engine::MemoryPreferencesStore&>(PlayerPrefs::Store()).flushCount();
    level->GainXP(250);
    EXPECT_EQ(level->CurrentLevel, 2);
    EXPECT_EQ(level->CurrentXP, 0);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Lv"), R"({"Level":2,"CurrentXP":0})");
    EXPECT_EQ(static_cast<engine::MemoryPreferencesStore&>(PlayerPrefs::Store()).flushCount(), flushes);
}

TEST_F(PlayerLevelTest, WithoutAPanelTheGameGoesOn) {
    level->SetInfor();
    level->GainXP(100);
    EXPECT_EQ(level->CurrentLevel, 2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(logs.Contains("no level-up panel"));
}

TEST_F(PlayerLevelTest, PastTheLastRowTheRequirementStays) {
    WirePanel();
    PlayerPrefs::SetString("Lv", R"({"Level":3,"CurrentXP":10})");
    level->SetInfor();
    // 10 + 190 meets the 200 of the last row exactly. Level 4 has no row of its own, so it keeps
    // asking for 200.
    level->GainXP(190);
    EXPECT_EQ(level->CurrentLevel, 4);
    EXPECT_EQ(level->RequiredXP, 200);
    engine::Time::SetTimeScale(1);
    level->GainXP(1);  // a 0 requirement would raise the level on every gain
    EXPECT_EQ(level->CurrentLevel, 4);
    PlayerPrefs::SetString("Lv", R"({"Level":101,"CurrentXP":0})");
    level->SetInfor();
    EXPECT_EQ(level->CurrentLevel, 101);
    EXPECT_EQ(level->RequiredXP, 200);
    // Experience saturates instead of wrapping.
    level->CurrentXP = 150;
    // 150 plus the largest int would overflow. The capped sum equals the requirement, so the gain
    // still counts as a level-up, from 101 to 102.
    level->RequiredXP = std::numeric_limits<int>::max();
    level->GainXP(std::numeric_limits<int>::max());
    EXPECT_EQ(level->CurrentLevel, 102);
}

TEST_F(PlayerLevelTest, BadStoredLevels) {
    struct Case {
        const char* text;
        int level, xp;
    };
    // Out-of-range numbers are mended field by field, so level 0 becomes 1 while its 5 experience
    // stays. A field of the wrong type spoils the whole record: with "x" as the level, the 5 is
    // lost too.
    const Case cases[] = {
        {"not json", 1, 0},
        {R"({"Level":0,"CurrentXP":5})", 1, 5},
        {R"({"Level":-3,"CurrentXP":-5})", 1, 0},
        {R"({"Level":"x","CurrentXP":5})", 1, 0},
        {R"({"Level":101,"CurrentXP":7})", 101, 7},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString("Lv", c.text);
        const Tarnwick::PlayerLevelProfile p = Tarnwick::PlayerLevelProfile::Load();
        EXPECT_EQ(p.Level, c.level) << c.text;
        EXPECT_EQ(p.CurrentXP, c.xp) << c.text;
    }
}

TEST_F(PlayerLevelTest, EventMappings) {
    EXPECT_EQ(LevelManager::ConvertTreeEvent(false), EventExpID::Chop_Normal_Tree);
    EXPECT_EQ(LevelManager::ConvertTreeEvent(true), EventExpID::Chop_Big_Tree);
    const std::pair<EnemyID, EventExpID> enemies[] = {
        {EnemyID::Chicken, EventExpID::Kill_Chicken},       {EnemyID::The_King, EventExpID::Kill_The_King},
        {EnemyID::Elite_Alien, EventExpID::Kill_Elite_Alien}, {EnemyID::Alien, EventExpID::Kill_Alien},
        {EnemyID::Artic_Fox, EventExpID::Kill_Artic_Fox},   {EnemyID::TheWolf, EventExpID::None},
        {EnemyID::Santa, EventExpID::None},                 {static_cast<EnemyID>(200), EventExpID::None},
    };
    for (auto [enemy, exp] : enemies) EXPECT_EQ(LevelManager::ConvertEnemyEvent(enemy), exp) << ToString(enemy);
    // Pins the number itself, which the comparisons by name above would not notice changing.
    EXPECT_EQ(static_cast<int>(LevelManager::ConvertEnemyEvent(EnemyID::Elite_Alien)), 12);
    const std::pair<FuelID, EventExpID> fuels[] = {
        {FuelID::Log, EventExpID::Campfire_Add_Wood},         {FuelID::OldChair, EventExpID::Campfire_Add_Wood},
        {FuelID::Coal, EventExpID::Campfire_Add_Coal},        {FuelID::GasCan, EventExpID::Campfire_Add_GasCan},
        {FuelID::OilBarrel, EventExpID::Campfire_Add_OilBarrel}, {FuelID::None, EventExpID::None},
    };
    for (auto [fuel, exp] : fuels) EXPECT_EQ(LevelManager::ConvertFuelEvent(fuel), exp);
    // Ids 1 to 7 give 20 to 26 and ids 9 to 15 give 27 to 33. Id 8 has no event, which is why the
    // offset drops from 19 to 18 after it; the rest fall back to 48.
    for (int id = 0; id <= 28; ++id) {
        const int expected = id >= 1 && id <= 7 ? id + 19 : id >= 9 && id <= 15 ? id + 18 : 48;
        EXPECT_EQ(static_cast<int>(LevelManager::ConvertSkinEvent(static_cast<CharacterType>(id))), expected) << id;
    }
    for (int id = 0; id <= 25; ++id) {
        const int expected = id >= 1 && id <= 8 ? id + 39 : 48;
        EXPECT_EQ(static_cast<int>(LevelManager::ConvertPetEvent(static_cast<PetType>(id))), expected) << id;
    }
    // 1 to 6 give 34 to 39, which fits between the skins' 20 to 33 and the pets' 40 to 47, so the
    // three ranges never overlap.
    for (int id = 0; id <= 7; ++id) {
        const int expected = id >= 1 && id <= 6 ? id + 33 : 48;
        EXPECT_EQ(static_cast<int>(LevelManager::ConvertVehicleEvent(static_cast<VehicleType>(id))), expected) << id;
    }
}

TEST_F(PlayerLevelTest, GrantsGoThroughTheExperienceTable) {
    // Two rows are enough: the old chair counts as wood and earns 30, and the default skin has no
    // event of its own, so it earns the 1 listed for None, making 31.
    gm->data.rawExpData.rawExps = {{EventExpID::Campfire_Add_Wood, 30}, {EventExpID::None, 1}};
    level->SetInfor();
    manager->GainExpFromAddFuel(FuelID::OldChair);
    EXPECT_EQ(level->CurrentXP, 30);
    manager->GainExpFromUnlockSkin(CharacterType::Default_Girl);
    EXPECT_EQ(level->CurrentXP, 31);
}

}  // namespace
