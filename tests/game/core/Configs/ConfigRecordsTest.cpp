/*
 * Checks the game's small configuration records: default values, the character-to-outfit lookup
 * and its cache, vibration patterns, and the advertisement interval. The plain records are tested
 * alone. The vibration and advertisement calls reach for managers that may not exist, so those
 * tests call them first without the manager and then again once it has been created.
 */
#include <gtest/gtest.h>

#include "game/core/Configs/AnimatorParameters.h"
#include "game/core/Configs/GameConfig.h"
#include "game/core/Configs/GroundCheckConfig.h"
#include "game/core/Configs/PlayerConfig.h"
#include "game/core/Configs/VibrationData.h"
#include "tests/support/EngineTest.h"
#include "engine/services/Haptics.h"
#include "packages/ads/AdManager.h"
#include "tests/game/core/GameCoreFixture.h"

namespace {

TEST(ConfigRecords, ConstructionDefaults) {
    PlayerConfig p;
    EXPECT_FLOAT_EQ(p.MoveSpeed, 8.0f);
    EXPECT_FLOAT_EQ(p.RotationSmoothTime, 0.12f);
    EXPECT_FLOAT_EQ(p.JumpHeight, 3.0f);
    EXPECT_FLOAT_EQ(p.Gravity, -15.0f);
    EXPECT_FLOAT_EQ(p.SpeedChangeRate, 10.0f);
    GroundCheckConfig g;
    EXPECT_FLOAT_EQ(g.GroundedOffset, -0.14f);
    EXPECT_FLOAT_EQ(g.GroundedRadius, 0.28f);
    VibrationData v;
    EXPECT_TRUE(v.isActive);
    // ChangeVibra flips the flag and returns the new state: it starts true, so the first call
    // gives false and the second true.
    EXPECT_FALSE(v.ChangeVibra());
    EXPECT_TRUE(v.ChangeVibra());
    EXPECT_EQ(AnimatorParameters::E_BLEND_MOVE_ID, AnimatorParameters::BLEND_MOVE_ID);
    EXPECT_EQ(AnimatorParameters::KID_IS_RUN, AnimatorParameters::IS_MOVE);
}

TEST(GameConfig, FirstEntryWinsAndADuplicateIsLoggedOnce) {
    testsupport::LogCapture logs;
    GameConfig config;
    // Nurse is listed twice, as Girl and later as Ghost; the earlier entry has to win.
    config.entries = {{CharacterType::Nurse, PlayerType::Girl},
                      {CharacterType::Robot, PlayerType::Robot},
                      {CharacterType::Nurse, PlayerType::Ghost}};
    EXPECT_EQ(config.GetPlayerType(CharacterType::Nurse), PlayerType::Girl);
    EXPECT_EQ(config.GetPlayerType(CharacterType::Robot), PlayerType::Robot);
    EXPECT_EQ(config.GetPlayerType(CharacterType::Nurse), PlayerType::Girl);
    // Three lookups but one error: the duplicate is reported while the map is built, and a map
    // rebuilt per lookup would report it again.
    EXPECT_EQ(logs.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[SkinMap] Duplicate key: Nurse"));
}

TEST(GameConfig, MissingOutfitGivesBodyZeroAndTheCacheIsNotRebuilt) {
    testsupport::LogCapture logs;
    GameConfig config;
    config.entries = {{CharacterType::Viking, PlayerType::Armored}};
    // A character without an entry falls back to Boy and logs an error naming it, so a caller
    // still gets a usable type.
    EXPECT_EQ(config.GetPlayerType(CharacterType::Pirate), PlayerType::Boy);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[SkinMap] Missing PlayerType for Pirate"));
    // Built on first use: later edits of the entries are not seen.
    config.entries.push_back({CharacterType::Pirate, PlayerType::Ghost});
    // Pirate now has an entry, but the map made by the first lookup is still the one consulted, so
    // entries must be complete before that.
    EXPECT_EQ(config.GetPlayerType(CharacterType::Pirate), PlayerType::Boy);
    EXPECT_EQ(config.GetPlayerType(CharacterType::Viking), PlayerType::Armored);
}

}  // namespace

namespace {

class ConfigOperationsTest : public coretest::GameCoreTest {
protected:
    // Played requests are kept statically, so they are cleared on both sides of a test: none come
    // in from earlier ones and none are left behind.
    ConfigOperationsTest() { engine::Haptics::Reset(); }
    ~ConfigOperationsTest() override { engine::Haptics::Reset(); }
};

// A pattern plays only with vibration on and a unit for the type.
TEST_F(ConfigOperationsTest, SetVibraPlaysTheUnitOnlyWhenOnAndAuthored) {
    VibrationData v;
    v.VibraUnits[VibraType::all] = {0.6f, 0.3f, 0.25f, HapticTypes::LightImpact};
    // Has to run before MakeGameManager, since the vibration setting is read from the manager.
    v.SetVibra(VibraType::all);
    EXPECT_TRUE(engine::Haptics::played().empty()) << "no settings without the game manager";

    Tarnwick::GameManager* gm = MakeGameManager();
    v.SetVibra(VibraType::win);
    EXPECT_TRUE(engine::Haptics::played().empty()) << "a type without a unit";
    // Each call flips the setting, so this one turns vibration off and the second, below, turns it
    // on again.
    gm->settingData.OnChangeVibra();
    v.SetVibra(VibraType::all);
    EXPECT_TRUE(engine::Haptics::played().empty()) << "vibration off";
    gm->settingData.OnChangeVibra();
    v.SetVibra(VibraType::all);
    // The earlier three calls left nothing, so entry 0 comes from the last one. Its first four
    // values are the unit's own, in the order they were authored.
    ASSERT_EQ(engine::Haptics::played().size(), 1u);
    const engine::HapticRequest& r = engine::Haptics::played()[0];
    EXPECT_FLOAT_EQ(r.intensity, 0.6f);
    EXPECT_FLOAT_EQ(r.sharpness, 0.3f);
    EXPECT_FLOAT_EQ(r.duration, 0.25f);
    EXPECT_EQ(r.fallback, static_cast<int>(HapticTypes::LightImpact));
    // The unit holds no rumble values; the request always goes to all controllers at full
    // strength.
    EXPECT_TRUE(r.rumbleAllControllers);
    EXPECT_FLOAT_EQ(r.rumbleIntensity, 1.0f);
}

TEST_F(ConfigOperationsTest, SetAdsInterCappingNormalRestoresTheInterval) {
    GameConfig config;
    config.inter_capping = 45;
    config.SetAdsInterCappingNormal();  // no advertisement manager: nothing to do
    auto* ads = engine::GameObject::Create("AdManger")->AddComponent<Vantor::Ads::AdManager>();
    ASSERT_EQ(Vantor::Ads::AdManager::Instance(), ads);
    ads->adsConfig.interAdsIntervalTime = 5;
    ads->adsConfig.interAfterRewardTime = 9;
    config.SetAdsInterCappingNormal();
    // Only the interval between advertisements takes inter_capping, 5 becoming 45. The delay after
    // a reward keeps its 9.
    EXPECT_FLOAT_EQ(ads->adsConfig.interAdsIntervalTime, 45.0f);
    EXPECT_FLOAT_EQ(ads->adsConfig.interAfterRewardTime, 9.0f);
}

}  // namespace
