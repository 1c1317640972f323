/*
 * Tests the enumerations that a macro generates from a single member list, which also supplies
 * their names, values, parsing and type name. Conversions are checked in both directions,
 * including numbers with no member. The last test ties separate enumerations together by comparing
 * the names they print.
 */
#include "game/core/Item/GameEnum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/core/Configs/PlayerType.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/core/ScriptData/CharacterType.h"
#include "game/core/ScriptData/EventExpID.h"
#include "game/core/ScriptData/PetType.h"
#include "game/core/ScriptData/VehicleType.h"
#include "game/core/ScriptData/WeatherType.h"

namespace Scoped {
// The gap between 2 and 5 leaves 3 undefined, which the namespace test uses to see a number
// printed.
#define SCOPED_TEST_MEMBERS(X) X(First, 2) X(Second, 5)
GAME_ENUM(Colour, std::uint8_t, SCOPED_TEST_MEMBERS);
#undef SCOPED_TEST_MEMBERS
}  // namespace Scoped

namespace {

TEST(GameEnum, NamesAndValuesComeFromOneList) {
    EXPECT_EQ(ToString(GlobalItemID::Christmast_Ball), "Christmast_Ball");
    EXPECT_EQ(static_cast<int>(GlobalItemID::Christmast_Ball), 76);
    EXPECT_EQ(EnumEntries<GlobalItemID>().size(), 84u);
    EXPECT_EQ(EnumEntries<CharacterType>().size(), 29u);
    EXPECT_EQ(EnumEntries<PetType>().size(), 26u);
    EXPECT_EQ(EnumEntries<PlayerType>().size(), 6u);
    EXPECT_EQ(EnumEntries<EventExpID>().size(), 49u);
    EXPECT_EQ(EnumTypeName<GlobalItemID>(), "GlobalItemID");
    EXPECT_EQ(sizeof(GlobalItemID), 1u);
    EXPECT_EQ(sizeof(ItemType), 4u);
}

TEST(GameEnum, ParsingIsExactAndUndefinedValuesPrintAsNumbers) {
    GlobalItemID id{};
    EXPECT_TRUE(TryParse("Machele", id));
    EXPECT_EQ(id, GlobalItemID::Machele);
    // In turn: wrong case, a spelling that is not a member, a member's number as text, nothing,
    // and a leading space.
    for (const char* bad : {"machele", "Machete", "8", "", " Machele"}) {
        // Key is 42, so a failed parse that reset its output to 0 would be noticed.
        GlobalItemID untouched = GlobalItemID::Key;
        EXPECT_FALSE(TryParse(bad, untouched)) << bad;
        EXPECT_EQ(untouched, GlobalItemID::Key);
    }
    EXPECT_EQ(ToString(static_cast<GlobalItemID>(200)), "200");
    EXPECT_EQ(EnumName(static_cast<GlobalItemID>(200)), "");
    EXPECT_FALSE(IsDefined(static_cast<WeatherType>(0)));  // weather starts at 1
    EXPECT_EQ(ToString(WeatherType::Clear), "Clear");
    EXPECT_EQ(ToString(static_cast<ItemType>(-3)), "-3");
}

TEST(GameEnum, WorksInsideANamespace) {
    EXPECT_EQ(ToString(Scoped::Colour::Second), "Second");
    EXPECT_EQ(ToString(static_cast<Scoped::Colour>(3)), "3");
    EXPECT_EQ(ParseEnum<Scoped::Colour>("First"), Scoped::Colour::First);
    EXPECT_EQ(EnumTypeName<Scoped::Colour>(), "Colour");
}

// The unlock experience events carry the outfit, vehicle and pet names; a rename of one
// must be made in both places.
TEST(GameEnum, UnlockExperienceEventsCarryTheMemberNames) {
    // Outfits take 20 to 33, vehicles 34 to 39 and pets 40 to 47, which leaves e at 48, the value
    // of None.
    int e = 20;
    for (int outfit = 1; outfit <= 15; ++outfit) {
        // Outfit 8 has no unlock event. The skip leaves e alone, so outfit 7 is event 26 and
        // outfit 9 is event 27.
        if (outfit == 8) continue;
        EXPECT_EQ(ToString(static_cast<EventExpID>(e++)), "Unlock_Outfit_" + ToString(static_cast<CharacterType>(outfit)));
    }
    for (int vehicle = 1; vehicle <= 6; ++vehicle)
        EXPECT_EQ(ToString(static_cast<EventExpID>(e++)), "Unlock_Vehicle_" + ToString(static_cast<VehicleType>(vehicle)));
    for (int pet = 1; pet <= 8; ++pet)
        EXPECT_EQ(ToString(static_cast<EventExpID>(e++)), "Unlock_Pet_" + ToString(static_cast<PetType>(pet)));
    EXPECT_EQ(static_cast<EventExpID>(e), EventExpID::None);
    EXPECT_EQ(ToString(EventExpID::Unlock_Vehicle_FlyingCarpet), "Unlock_Vehicle_FlyingCarpet");
}

}  // namespace
