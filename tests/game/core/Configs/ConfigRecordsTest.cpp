#include <gtest/gtest.h>

#include "game/core/Configs/AnimatorParameters.h"
#include "game/core/Configs/GameConfig.h"
#include "game/core/Configs/GroundCheckConfig.h"
#include "game/core/Configs/PlayerConfig.h"
#include "game/core/Configs/VibrationData.h"
#include "tests/support/EngineTest.h"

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
    EXPECT_FALSE(v.ChangeVibra());
    EXPECT_TRUE(v.ChangeVibra());
    EXPECT_EQ(AnimatorParameters::E_BLEND_MOVE_ID, AnimatorParameters::BLEND_MOVE_ID);
    EXPECT_EQ(AnimatorParameters::KID_IS_RUN, AnimatorParameters::IS_MOVE);
}

TEST(GameConfig, FirstEntryWinsAndADuplicateIsLoggedOnce) {
    testsupport::LogCapture logs;
    GameConfig config;
    config.entries = {{CharacterType::Nurse, PlayerType::Girl},
                      {CharacterType::Robot, PlayerType::Robot},
                      {CharacterType::Nurse, PlayerType::Ghost}};
    EXPECT_EQ(config.GetPlayerType(CharacterType::Nurse), PlayerType::Girl);
    EXPECT_EQ(config.GetPlayerType(CharacterType::Robot), PlayerType::Robot);
    EXPECT_EQ(config.GetPlayerType(CharacterType::Nurse), PlayerType::Girl);
    EXPECT_EQ(logs.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[SkinMap] Duplicate key: Nurse"));
}

TEST(GameConfig, MissingOutfitGivesBodyZeroAndTheCacheIsNotRebuilt) {
    testsupport::LogCapture logs;
    GameConfig config;
    config.entries = {{CharacterType::Viking, PlayerType::Armored}};
    EXPECT_EQ(config.GetPlayerType(CharacterType::Pirate), PlayerType::Boy);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[SkinMap] Missing PlayerType for Pirate"));
    // Built on first use: later edits of the entries are not seen.
    config.entries.push_back({CharacterType::Pirate, PlayerType::Ghost});
    EXPECT_EQ(config.GetPlayerType(CharacterType::Pirate), PlayerType::Boy);
    EXPECT_EQ(config.GetPlayerType(CharacterType::Viking), PlayerType::Armored);
}

}  // namespace
