/*
 * Checks the small helpers one by one: shuffling, pairing names, remapping numbers, trimming, JSON
 * lists, address matching, device type and the vector and pair types. Most tests run a table of
 * inputs against expected results. The shuffle test instead repeats the algorithm with a second
 * generator of the same seed, which pins both the resulting order and the number of random draws.
 */
#include "engine/core/Random.h"
#include "engine/storage/JsonRecord.h"
#include "packages/core/Utils/DeviceUtils.h"
#include "packages/core/Utils/GameHelper.h"
#include "packages/core/Utils/IPValidator.h"
#include "packages/core/Utils/PairIntLong.h"
#include "packages/core/Utils/Vector2Utils.h"
#include "packages/core/Utils/Vector3Utils.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Ostrel::Core;
using testsupport::EngineTest;

namespace utils_test {
struct Slot {
    int id = 0;
    std::string name;
};
// Lists the fields that go into the JSON, in the order in which they are written.
ENGINE_JSON_RECORD(Slot, id, name)
}  // namespace utils_test

using utils_test::Slot;

namespace {
class GameHelperTest : public EngineTest {};

// Two generators agree only if all four state words match, so an extra or missing draw shows up
// even when the shuffled lists are equal.
bool SameState(const RandomGenerator& a, const RandomGenerator& b) {
    auto x = a.state(), y = b.state();
    return x.s0 == y.s0 && x.s1 == y.s1 && x.s2 == y.s2 && x.s3 == y.s3;
}
}  // namespace

TEST_F(GameHelperTest, ShuffleSwapsWithAnyEntryAndDrawsOneExtra) {
    for (int count : {0, 1, 5}) {
        SCOPED_TRACE(count);
        std::vector<int> list;
        for (int i = 0; i < count; ++i) list.push_back(i);
        // The global generator and the replay get the same seed, so both produce the same sequence
        // of partners.
        Random::InitState(2024);
        RandomGenerator replay(2024);
        std::vector<int> expected = list;
        // The first partner is drawn before the loop, and each round draws the partner for the
        // next. Five entries therefore take six draws and the last one goes unused; an empty list
        // still makes one call.
        int j = replay.Range(0, count);
        for (int i = 0; i < count; ++i) {
            std::swap(expected[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(j)]);
            j = replay.Range(0, count);
        }
        // The list is mixed in place and returned by reference, so the addresses must be the same.
        EXPECT_EQ(&GameHelper::MixElementList(list), &list);
        EXPECT_EQ(list, expected);
        EXPECT_TRUE(SameState(Random::Global(), replay));
    }
    std::vector<std::string> words = {"a", "b", "c"};
    GameHelper::MixStringList(words);
    // Sorting removes the random order; what is left shows that no word was lost or doubled.
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(GameHelperTest, TwoListsPairUpAndStopAtTheShorter) {
    std::vector<std::string> prefix = {"Brave", "Quick"};
    std::vector<std::string> suffixes = {"Fox", "Owl", "Elk"};
    auto names = GameHelper::MixTwoListString(prefix, suffixes);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], prefix[0] + " " + suffixes[0]);
    EXPECT_EQ(names[1], prefix[1] + " " + suffixes[1]);

    std::vector<std::string> few = {"Fox"};
    // One suffix for two prefixes yields one name and an error in the log, not a read past the
    // end.
    EXPECT_EQ(GameHelper::MixTwoListString(prefix, few).size(), 1u);
    EXPECT_TRUE(logs.Contains(LogType::Error, "only 1 suffixes"));
}

TEST_F(GameHelperTest, RemapAndTrimEnd) {
    // 5 is halfway through 0 to 10, so it lands halfway through 100 to 200.
    EXPECT_FLOAT_EQ(GameHelper::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(GameHelper::Remap(20, 0, 10, 0, 1), 2);  // not clamped
    // The input range 4 to 4 is empty and would divide by zero; the result is the lower output
    // bound, 7.
    EXPECT_FLOAT_EQ(GameHelper::Remap(3, 4, 4, 7, 9), 7);
    const std::tuple<const char*, const char*, const char*> trims[] = {
        {"player_clone", "_clone", "player"},
        {"a_clone_clone", "_clone", "a_clone"},
        {"player", "_clone", "player"},
        {"player", "", "player"},
    };
    // At most one ending is taken off, so "a_clone_clone" keeps its first one, and an empty ending
    // leaves the text as it is.
    for (const auto& [source, value, out] : trims) EXPECT_EQ(GameHelper::TrimEnd(source, value), out) << source;
}

TEST_F(GameHelperTest, ListsAsJsonObjectsWithItems) {
    const std::vector<Slot> slots = {{1, "Axe"}, {2, "Log"}};
    const std::string json = GameHelper::ToJson(slots);
    EXPECT_EQ(json, R"({"Items":[{"id":1,"name":"Axe"},{"id":2,"name":"Log"}]})");
    EXPECT_NE(GameHelper::ToJson(slots, true).find('\n'), std::string::npos);
    const auto back = GameHelper::FromJson<Slot>(json);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, "Log");
    EXPECT_EQ(GameHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
    EXPECT_EQ(GameHelper::FromJson<int>("{\"Items\":[3,4]}"), (std::vector<int>{3, 4}));

    // Empty text and an object without Items both give an empty list in silence. The log is
    // checked after each of them, before the malformed text adds its single error.
    EXPECT_TRUE(GameHelper::FromJson<Slot>("").empty());
    EXPECT_TRUE(logs.entries.empty());
    EXPECT_TRUE(GameHelper::FromJson<Slot>("{}").empty());
    EXPECT_TRUE(logs.entries.empty());
    EXPECT_TRUE(GameHelper::FromJson<Slot>("not json").empty());
    EXPECT_EQ(logs.Count(LogType::Error), 1);
}

TEST_F(GameHelperTest, AddressesAnywhereInTheText) {
    const std::pair<const char*, bool> addresses[] = {
        {"host 10.0.0.1 ok", true}, {"256.1.1.1", false}, {"192.168.1.255", true},
        {"1.2.3", false},           {"a1.2.3.4", false},  {"1.2.3.4.5", true},  // unanchored
    };
    for (const auto& [text, valid] : addresses) EXPECT_EQ(IPValidator::IsValidIPAddress(text), valid) << text;
}

TEST_F(GameHelperTest, DeviceTypesAndConstants) {
    struct Case {
        int w, h;
        float dpi;
        DeviceType type;
    };
    const Case cases[] = {
        {2048, 1536, 264, DeviceType::Tablet},  // ratio 1.33, 9.7 inches
        {1536, 2048, 264, DeviceType::Tablet},  // either orientation
        {1920, 1080, 440, DeviceType::Phone},   // ratio 1.78
        {1280, 1024, 326, DeviceType::Phone},   // square but 5 inches
        {2048, 1536, 0, DeviceType::Phone},     // no density reported
        {0, 0, 264, DeviceType::Phone},
    };
    // A tablet needs both a squarish shape and a large diagonal: 2048 x 1536 has 2560 pixels
    // across, and 2560 / 264 is 9.7 inches. A density or size of zero must fall back to Phone
    // without a division by zero.
    for (const Case& c : cases) EXPECT_EQ(DeviceUtils::GetDeviceType(c.w, c.h, c.dpi), c.type) << c.w << "x" << c.h;

    EXPECT_EQ(Vector3Utils::One(), Vector3(1, 1, 1));
    EXPECT_EQ(Vector3Utils::One3(), Vector3(-1, -1, 1));
    EXPECT_EQ(Vector3Utils::Other2(), Vector3(-0.25f, 0, 0));
    EXPECT_EQ(Vector2Utils::Zero(), Vector2(0, 0));

    // 5000000000 does not fit into 32 bits, so the value has to be a 64-bit type while the key
    // stays an int.
    PairIntLong pair(3, 5000000000LL);
    EXPECT_EQ(pair.Key(), 3);
    pair.SetValue(7);
    EXPECT_EQ(pair.Value(), 7);
    // A pair made without arguments holds the default of each type, an empty string and 0, not
    // indeterminate values.
    Pair<std::string, int> empty;
    EXPECT_EQ(empty.Key(), "");
    EXPECT_EQ(empty.Value(), 0);
}
