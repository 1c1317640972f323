#include <gtest/gtest.h>

#include <string>

#include "content/scenes/CreatureMapData.h"
#include "content/scenes/MapData.h"
#include "engine/core/Paths.h"

namespace {

using content::CreatureMapData;

TEST(CreatureMapDataTest, TheShippedMapHoldsZonesACustodyZoneTheSafeZoneAndTheSnowLand) {
    std::string error;
    auto map = CreatureMapData::Load(engine::Paths::ContentDir() / content::MapData::kPath, error);
    ASSERT_TRUE(map) << error;
    EXPECT_GT(map->bossSafeZoneRadius, 0);
    EXPECT_FALSE(map->snowLand.empty());
    int custody = 0;
    for (const auto& z : map->guardZones) {
        EXPECT_GT(z.patrolRadius, 10);
        EXPECT_FALSE(z.enemies.empty());
        if (z.custody) {
            ++custody;
            EXPECT_EQ(z.dayStartCustody, 3);
            EXPECT_NE(z.targetCustody, KidType::None);
        }
    }
    EXPECT_EQ(custody, 1);
}

TEST(CreatureMapDataTest, BadEntriesAreRefusedWithTheirPlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"guardZones":[{"x":0,"z":0,"patrolRadius":10,"enemies":["Wolf"]}]})", "guardZones[0].patrolRadius"},
        {R"({"guardZones":[{"x":0,"z":0,"patrolRadius":14,"enemies":["Dragon"]}]})", "guardZones[0].enemies[0]"},
        {R"({"guardZones":[{"x":0,"patrolRadius":14,"enemies":[]}]})", "guardZones[0].z"},
        {R"({"snowLand":[{"x":0,"z":0,"sizeX":0,"sizeZ":3}]})", "snowLand[0]"},
        {R"({"bossSafeZoneRadius":-1})", "bossSafeZoneRadius"},
        {R"({"guardZones":[{"x":0,"z":0,"patrolRadius":14,"enemies":["Wolf"],"custody":true,"alienGroup":true}]})",
         "guardZones[0]"},
        {R"({"guardZones":[{"x":0,"z":0,"patrolRadius":14,"enemies":["Wolf"],"dayStartCustody":3e12}]})",
         "guardZones[0].dayStartCustody"},
        {R"({"guardZones":[{"x":0,"z":0,"patrolRadius":14,"enemies":["Wolf"],"daysToRespawn":-1}]})",
         "guardZones[0].daysToRespawn"},
        {R"({"guardZones":[{"x":0,"z":0,"patrolRadius":14,"enemies":["Wolf"],"daysToRespawn":1.5}]})",
         "guardZones[0].daysToRespawn"},
        {"{", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(CreatureMapData::Parse(c.json, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(CreatureMapDataTest, MissingKeysKeepTheDefaults) {
    std::string error;
    auto map = CreatureMapData::Parse("{}", error);
    ASSERT_TRUE(map) << error;
    EXPECT_TRUE(map->guardZones.empty());
    EXPECT_TRUE(map->snowLand.empty());
}

}  // namespace
