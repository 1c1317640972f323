/*
 * Checks the creature part of the map data from two sides. The shipped file is loaded and its
 * zones, children and saucer groups are tested against each other and against fixed days and
 * counts; then short JSON texts go straight to the parser, which must refuse bad entries with
 * their place and accept an empty object.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/scenes/CreatureMapData.h"
#include "content/scenes/MapData.h"
#include "engine/core/Paths.h"

namespace {

using content::CreatureMapData;

TEST(CreatureMapDataTest, TheShippedMapHoldsZonesFourChildrenInCustodyTheSafeZoneTheSnowLandAndSaucers) {
    std::string error;
    // Uses the path constant of MapData, so one file feeds both parsers and an edit to it can
    // break either set of tests.
    auto map = CreatureMapData::Load(engine::Paths::ContentDir() / content::MapData::kPath, error);
    ASSERT_TRUE(map) << error;
    EXPECT_GT(map->bossSafeZoneRadius, 0);
    EXPECT_FALSE(map->snowLand.empty());
    // Each child waits inside the custody zone that guards it, from the day of its cave.
    std::map<KidType, int> custodyDay;
    for (const auto& z : map->guardZones) {
        EXPECT_GT(z.patrolRadius, 10);
        EXPECT_FALSE(z.enemies.empty());
        if (!z.custody) continue;
        // Keyed by child, so a second custody zone for the same child would overwrite the day of
        // the first.
        custodyDay[z.targetCustody] = z.dayStartCustody;
        bool guarded = false;
        // One child of the right kind inside the radius is enough. The comparison is strict, so a
        // child exactly on the edge does not count as guarded.
        for (const auto& k : map->kids)
            guarded |= k.type == z.targetCustody && engine::Vector3::Distance(k.position, z.position) < z.patrolRadius;
        EXPECT_TRUE(guarded) << ToString(z.targetCustody);
    }
    // Whole maps are compared, so an extra or missing custody child fails as surely as a wrong
    // day.
    EXPECT_EQ(custodyDay, (std::map<KidType, int>{
                              {KidType::Dino, 3}, {KidType::Kraken, 8}, {KidType::Squid, 15}, {KidType::Koala, 22}}));
    // The four kinds above each need a child of their own, so a total of four leaves exactly one
    // of each.
    EXPECT_EQ(map->kids.size(), 4u);
    EXPECT_TRUE(map->missingBoard);
    ASSERT_EQ(map->saucerGroups.size(), 3u);
    for (const auto& g : map->saucerGroups) {
        // Measured from the origin to the centre of the group's zone; the patrol radius is not
        // subtracted.
        EXPECT_GT(engine::Vector3::Distance(g.zone.position, engine::Vector3::zero()), 40) << "beyond the level-2 walls";
        EXPECT_EQ(g.zone.daysToRespawn, 3);
    }
}

TEST(CreatureMapDataTest, BadEntriesAreRefusedWithTheirPlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    // A bad field is named by its full path, while a conflict between fields, such as custody
    // together with alienGroup, names only the entry. Several rows sit at a limit: a patrolRadius
    // of 10 is refused where the other rows use 14, and 3e12 does not fit a 32-bit integer. The
    // second Dino is reported at kids[1], the repeat and not the first.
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
        {R"({"kids":[{"type":"None","x":0,"z":0}]})", "kids[0].type"},
        {R"({"kids":[{"type":"Dino","x":0,"z":0},{"type":"Dino","x":1,"z":1}]})", "kids[1].type"},
        {R"({"kids":[{"type":"Dino","x":0,"z":0,"camp":{"yaw":10}}]})", "kids[0].camp.door"},
        {R"({"kids":[{"type":"Dino","x":0,"z":0,"camp":{"door":"iron"}}]})", "kids[0].camp.door"},
        {R"({"kids":[{"type":"Dino","x":0,"z":0,"camp":"key"}]})", "kids[0].camp"},
        {R"({"saucerGroups":[{"x":0,"z":0,"patrolRadius":14,"enemies":["Alien"]}]})", "saucerGroups[0].alienGroup"},
        {"{", ""},
    };
    for (const Case& c : cases) {
        // Adds the JSON text to any failure in this pass, which shows the row that caused it.
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(CreatureMapData::Parse(c.json, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// No top-level key is required here, unlike in MapData, where a text with too few chunks is
// refused.
TEST(CreatureMapDataTest, MissingKeysKeepTheDefaults) {
    std::string error;
    auto map = CreatureMapData::Parse("{}", error);
    ASSERT_TRUE(map) << error;
    EXPECT_TRUE(map->guardZones.empty());
    EXPECT_TRUE(map->snowLand.empty());
}

}  // namespace
