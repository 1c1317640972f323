/*
 * Checks how number lists, booleans, small integers and UTC times become preference values and are
 * read back, by writing through one class and reading through the other. Each test starts on an
 * empty in-memory store, so short keys such as "k" can be shared between tests, while inside a
 * test each case overwrites what the case before it left. Bad text is checked for the result it
 * gives and, for lists, for the errors it logs.
 */
#include "game/core/Profiles/PlayerPrefsExtension.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::PlayerPrefs;
using Tarnwick::PlayerPrefsExtension;
using List = std::vector<std::int32_t>;

// The test framework builds this object anew for each test, so replacing the store in the
// constructor is what keeps keys from leaking from one test into the next.
class PlayerPrefsExtensionTest : public testsupport::EngineTest {
protected:
    PlayerPrefsExtensionTest() { PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>()); }
};

TEST_F(PlayerPrefsExtensionTest, SetListIntWritesDecimalsJoinedByCommas) {
    struct Case {
        List list;
        const char* text;
    } cases[] = {
        {{3, 0, 12}, "3,0,12"},
        {{}, ""},
        {{-7}, "-7"},
        {{INT32_MIN, INT32_MAX}, "-2147483648,2147483647"},
    };
    for (const auto& c : cases) {
        PlayerPrefsExtension::SetListInt("k", c.list);
        EXPECT_TRUE(PlayerPrefs::HasKey("k"));
        // The fallback "missing" separates a stored empty text from no text at all: an empty list
        // must leave the key present and holding "".
        EXPECT_EQ(PlayerPrefs::GetString("k", "missing"), c.text);
    }
}

TEST_F(PlayerPrefsExtensionTest, GetListIntParsesPiecesAndSkipsTheRest) {
    // `failures` counts one logged error per piece that is not a 32-bit number, empty pieces
    // included. "1,,2," splits into 1, empty, 2, empty, so it loads {1, 2} and logs twice.
    struct Case {
        const char* text;
        List list;
        int failures;
    } cases[] = {
        {"3,0,12", {3, 0, 12}, 0},
        {"5,a,7", {5, 7}, 1},
        {",", {}, 2},
        {" 4 ,\t-2,+9", {4, -2, 9}, 0},
        {"1,,2,", {1, 2}, 2},
        {"2147483648,-2147483649,1", {1}, 2},
        {"1.5,0x10,--1,3", {3}, 3},
    };
    for (const auto& c : cases) {
        logs.Clear();
        PlayerPrefs::SetString("k", c.text);
        std::optional<List> got = PlayerPrefsExtension::GetListInt("k");
        // Text made only of bad pieces, such as ",", still gives a list, though an empty one. The
        // assertion must come before the dereference below.
        ASSERT_TRUE(got.has_value()) << c.text;
        EXPECT_EQ(*got, c.list) << c.text;
        EXPECT_EQ(logs.Count(engine::LogType::Error), c.failures) << c.text;
    }
    logs.Clear();
    PlayerPrefs::SetString("k", "5,a,7");
    PlayerPrefsExtension::GetListInt("k");
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "GetListInt error : parse to int failed : a"));
}

// Empty text reads the same as an absent key, so an empty list does not round-trip: it is written
// as "" and comes back as no list.
TEST_F(PlayerPrefsExtensionTest, EmptyMissingOrNonTextGivesNoList) {
    EXPECT_FALSE(PlayerPrefsExtension::GetListInt("absent").has_value());
    PlayerPrefsExtension::SetListInt("k", List{});
    EXPECT_FALSE(PlayerPrefsExtension::GetListInt("k").has_value());
    // The number replaces the text under the key and is not taken for a list of one element.
    PlayerPrefs::SetInt("k", 5);
    EXPECT_FALSE(PlayerPrefsExtension::GetListInt("k").has_value());
}

TEST_F(PlayerPrefsExtensionTest, ListRoundTrips) {
    // Includes both ends of the 32-bit range and a repeated 7, since order and duplicates must
    // survive.
    const List list = {0, -1, 43, 83, INT32_MAX, INT32_MIN, 7, 7};
    PlayerPrefsExtension::SetListInt("k", list);
    EXPECT_EQ(PlayerPrefsExtension::GetListInt("k"), list);
}

// Only the integer 1 is true. Other non-zero numbers, the text "1" and an absent key all read as
// false.
TEST_F(PlayerPrefsExtensionTest, OnlyAStoredOneIsTrue) {
    struct Case {
        std::int32_t stored;
        bool value;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        PlayerPrefs::SetInt("b", c.stored);
        EXPECT_EQ(PlayerPrefsExtension::GetBool("b"), c.value) << c.stored;
    }
    PlayerPrefs::SetString("b", "1");
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("b"));
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("absent"));
    PlayerPrefsExtension::SetBool("b", true);
    // -5 is neither of the two values written, so the fallback cannot pass for a stored boolean.
    EXPECT_EQ(PlayerPrefs::GetInt("b", -5), 1);
    PlayerPrefsExtension::SetBool("b", false);
    EXPECT_EQ(PlayerPrefs::GetInt("b", -5), 0);
}

// Spaces around the number and one leading sign are accepted, a space inside is not. The byte
// parser adds the range 0 to 255: "256" and "-1" parse as 32-bit numbers but fail as bytes.
TEST_F(PlayerPrefsExtensionTest, NumberParsingFollowsTheSavedTextRules) {
    struct Case {
        const char* text;
        bool int32Ok;
        std::int32_t int32;
        bool byteOk;
        std::uint8_t byte;
    } cases[] = {
        {"0", true, 0, true, 0},
        {"255", true, 255, true, 255},
        {"256", true, 256, false, 0},
        {"-1", true, -1, false, 0},
        {" +12 ", true, 12, true, 12},
        {"", false, 0, false, 0},
        {"+", false, 0, false, 0},
        {"1 2", false, 0, false, 0},
        {"99999999999999999999", false, 0, false, 0},
        {"Knight", false, 0, false, 0},
    };
    for (const auto& c : cases) {
        std::int32_t i = 0;
        std::uint8_t b = 0;
        EXPECT_EQ(PlayerPrefsExtension::TryParseInt32(c.text, i), c.int32Ok) << c.text;
        // After a failed parse only the return value is checked, so nothing here fixes what the
        // output variable then holds.
        if (c.int32Ok) {
            EXPECT_EQ(i, c.int32) << c.text;
        }
        EXPECT_EQ(PlayerPrefsExtension::TryParseUInt8(c.text, b), c.byteOk) << c.text;
        if (c.byteOk) {
            EXPECT_EQ(b, c.byte) << c.text;
        }
    }
}

TEST_F(PlayerPrefsExtensionTest, DatesAreInvariantIsoTextAndRoundTrip) {
    using namespace std::chrono;
    // A leap day with a one-digit minute and second, to show that the day is accepted and that 5
    // and 9 are padded to two digits.
    const auto when = sys_days{2024y / February / 29} + 23h + 5min + 9s;
    PlayerPrefsExtension::SetDateTime("LastSessionTime", when);
    EXPECT_EQ(PlayerPrefs::GetString("LastSessionTime"), "2024-02-29T23:05:09Z");
    EXPECT_EQ(PlayerPrefsExtension::GetDateTime("LastSessionTime"), when);

    // Fractions of a second are not kept.
    PlayerPrefsExtension::SetDateTime("k", when + 700ms);
    // 9.7 seconds reads back as 9: the fraction is cut off, not rounded up to 10.
    EXPECT_EQ(PlayerPrefsExtension::GetDateTime("k"), when);
}

// The reader takes one exact shape, with a T, a closing Z and a real calendar day and time. Unlike
// the integer parser it does not tolerate a trailing space.
TEST_F(PlayerPrefsExtensionTest, AnyOtherDateTextReadsAsMissing) {
    const char* texts[] = {
        "",
        "garbage",
        "2024-02-30T10:00:00Z",  // no such day
        "2023-02-29T10:00:00Z",
        "2024-13-01T10:00:00Z",
        "2024-01-01T24:00:00Z",
        "2024-01-01T10:60:00Z",
        "2024-01-01 10:00:00Z",
        "2024-01-01T10:00:00",
        "2024-01-01T10:00:00+01:00",
        "01/02/2024 10:00:00",
        "2024-01-01T10:00:00Z ",
        "2O24-01-01T10:00:00Z",
    };
    for (const char* text : texts) {
        PlayerPrefs::SetString("k", text);
        EXPECT_FALSE(PlayerPrefsExtension::GetDateTime("k").has_value()) << text;
    }
    // The digits would look like a date, but a stored integer is not text and so reads as missing.
    PlayerPrefs::SetInt("k", 20240101);
    EXPECT_FALSE(PlayerPrefsExtension::GetDateTime("k").has_value());
    EXPECT_FALSE(PlayerPrefsExtension::GetDateTime("absent").has_value());
}

// The country key first holds the region's name, then a country index; readers only test that
// it is there, which must hold whichever type it has.
TEST_F(PlayerPrefsExtensionTest, AKeyChangingTypeStaysPresentAndReadsTheNewType) {
    PlayerPrefs::SetString("PlayerCountry", "Netherlands");
    EXPECT_TRUE(PlayerPrefs::HasKey("PlayerCountry"));
    // A read of the wrong type answers the caller's fallback even though the key exists, here 10
    // while the key holds text.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCountry", 10), 10);
    PlayerPrefs::SetInt("PlayerCountry", 3);
    EXPECT_TRUE(PlayerPrefs::HasKey("PlayerCountry"));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCountry", 10), 3);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerCountry", "none"), "none");
}

}  // namespace
