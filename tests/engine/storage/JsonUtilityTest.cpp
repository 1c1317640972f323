/*
 * Tests turning records into JSON and back, using a small nested record that covers each kind of
 * field. Reading either starts from a default record or overwrites an existing one, and members
 * missing from the text keep what was there. A read is all or nothing: one bad member leaves the
 * whole record untouched and names its path in the error. That error goes to the caller's string
 * when one is given, otherwise to the log.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/JsonUtility.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace json_test {

// The gap at 1 makes Stone's number differ from its position, so writing the position instead of
// the value would be caught.
enum class Kind { Wood = 0, Stone = 2 };

struct Item {
    std::string id;
    // Not zero on purpose for the tests: a list element without "count" must read as 1, which
    // tells a default apart from a zeroed field.
    int count = 1;
    bool operator==(const Item&) const = default;
};
ENGINE_JSON_RECORD(Item, id, count)

struct Save {
    int coins = 5;
    float speed = 1.5f;
    bool sound = true;
    Kind kind = Kind::Wood;
    std::string name = "Ash";
    std::uint8_t slot = 0;
    std::int64_t playSeconds = 0;
    Item best{"axe", 1};
    std::vector<Item> items;
    std::vector<int> ids;
    bool operator==(const Save&) const = default;
};
// The expected texts below list the members in this same order, so reordering the list changes the
// output they compare with.
ENGINE_JSON_RECORD(Save, coins, speed, sound, kind, name, slot, playSeconds, best, items, ids)

}  // namespace json_test

namespace engine {
namespace {
using json_test::Item;
using json_test::Kind;
using json_test::Save;
using storage_test::ErrorLog;

// Each field differs from its default, so one lost in a round trip would show. The values also
// probe limits: 255 is the largest slot, 2^40 needs more than 32 bits, and the name holds quotes
// and a multi-byte character.
Save Filled() {
    Save s;
    s.coins = -12;
    s.speed = 0.1f;
    s.sound = false;
    s.kind = Kind::Stone;
    s.name = "Birch \"the\" \xE6\xA3\xAE";
    s.slot = 255;
    s.playSeconds = 1LL << 40;
    s.best = {"bow", 2};
    s.items = {{"wood", 30}, {"stone", 4}};
    s.ids = {3, 1, 2};
    return s;
}

TEST(JsonUtility, WritesFieldsInOrderWithEnumsAsIntegersAndShortFloats) {
    Item item{"log", 3};
    EXPECT_EQ(JsonUtility::ToJson(item), R"({"id":"log","count":3})");

    Save s;
    // Widened to double, 0.1f is about 0.10000000149, so the writer must use the shortest text
    // that still gives the same float.
    s.speed = 0.1f;
    s.kind = Kind::Stone;
    s.items = {{"a", 2}};
    EXPECT_EQ(JsonUtility::ToJson(s),
              R"({"coins":5,"speed":0.1,"sound":true,"kind":2,"name":"Ash","slot":0,"playSeconds":0,)"
              R"("best":{"id":"axe","count":1},"items":[{"id":"a","count":2}],"ids":[]})");
}

TEST(JsonUtility, RoundTripsCompactAndPretty) {
    const Save s = Filled();
    for (bool pretty : {false, true}) {
        std::string text = JsonUtility::ToJson(s, pretty);
        // Only the pretty form may contain line breaks; both forms must read back to an equal
        // record.
        EXPECT_EQ(text.find('\n') != std::string::npos, pretty) << text;
        EXPECT_EQ(JsonUtility::FromJson<Save>(text), s) << text;
    }
}

TEST(JsonUtility, MissingMembersKeepTheirValuesAndListsAreReplaced) {
    Save s = Filled();
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(
        R"({"coins": 9, "best": {"count": 7}, "items": [{"id": "x"}], "unknown": [1, 2]})", s));
    Save expected = Filled();
    expected.coins = 9;
    expected.best.count = 7;                // the nested record keeps its id
    expected.items = {Item{"x", 1}};        // elements start from their defaults
    EXPECT_EQ(s, expected);

    // An empty object is valid input: it reports success and changes nothing.
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite("{}", s));
    EXPECT_EQ(s, expected);
}

TEST(JsonUtility, AcceptsNumbersThatFitTheField) {
    // A number with a zero fraction, such as 3.0, fits an integer field, and a whole number fits a
    // float field.
    Save s = JsonUtility::FromJson<Save>(R"({"coins": 3.0, "speed": 2, "kind": 7, "slot": 200, "playSeconds": -5})");
    EXPECT_EQ(s.coins, 3);
    EXPECT_EQ(s.speed, 2.f);
    EXPECT_EQ(static_cast<int>(s.kind), 7);  // values outside the enumeration are kept as they are
    EXPECT_EQ(s.slot, 200);
    EXPECT_EQ(s.playSeconds, -5);
}

TEST(JsonUtility, BadTextOrWrongTypesLeaveTheRecordAndLogTheProblem) {
    struct Case {
        const char* text;
        const char* mentions;  // in the logged message
    };
    // Out-of-range numbers must be refused rather than wrapped: 4294967296 is 2^32 and would
    // become 0 in 32 bits, as would 256 in the 8-bit slot. 1e39 is a valid double but above the
    // float limit of about 3.4e38. A null is a wrong type, not a missing member. List positions in
    // the paths count from 0.
    const Case cases[] = {
        {"", "parse error"},
        {R"({"coins": 1,})", "parse error"},
        {R"({"coins": 1} trailing)", "parse error"},
        {"[1, 2]", "expected an object"},
        {"null", "expected an object"},
        {R"({"coins": "7"})", "member 'coins'"},
        {R"({"coins": 3.5})", "member 'coins'"},
        {R"({"coins": true})", "member 'coins'"},
        {R"({"coins": 1e20})", "member 'coins'"},
        {R"({"coins": 4294967296})", "member 'coins'"},
        {R"({"slot": 256})", "member 'slot'"},
        {R"({"slot": -1})", "member 'slot'"},
        {R"({"speed": "fast"})", "member 'speed'"},
        {R"({"speed": 1e39})", "member 'speed'"},
        {R"({"speed": null})", "member 'speed'"},
        {R"({"sound": 1})", "member 'sound'"},
        {R"({"kind": "Stone"})", "member 'kind'"},
        {R"({"name": 5})", "member 'name'"},
        {R"({"best": 3})", "member 'best'"},
        {R"({"best": {"count": "many"}})", "member 'best.count'"},
        {R"({"items": {}})", "member 'items'"},
        {R"({"items": [{"id": "a"}, {"count": false}]})", "member 'items[1].count'"},
        {R"({"ids": [1, "two"]})", "member 'ids[1]'"},
        // Valid members before the bad one are not applied either.
        {R"({"coins": 9, "name": "new", "sound": "yes"})", "member 'sound'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Made anew for each row, so the counts start at zero: the overwrite logs the first error,
        // FromJson below logs the second, and the call with an error string must add none.
        ErrorLog log;
        Save s = Filled();
        EXPECT_FALSE(JsonUtility::FromJsonOverwrite(c.text, s));
        EXPECT_EQ(s, Filled());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(c.mentions), std::string::npos) << log.errors[0];

        // With no record to preserve, a failed read gives the plain defaults.
        EXPECT_EQ(JsonUtility::FromJson<Save>(c.text), Save{});

        std::string error;
        Save quiet = Filled();
        EXPECT_FALSE(JsonUtility::FromJsonOverwrite(c.text, quiet, &error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(log.errors.size(), 2u) << "with an error string, nothing more is logged";
    }
}

TEST(JsonUtility, WritingNeverThrowsOnInvalidText) {
    // The bytes ff and fe can never occur in UTF-8. The writer must still produce text that
    // parses, which reading the count back proves; the id itself is not compared.
    Item item{std::string("bad \xff\xfe utf-8"), 1};
    std::string text;
    ASSERT_NO_THROW(text = JsonUtility::ToJson(item));
    EXPECT_EQ(JsonUtility::FromJson<Item>(text).count, 1);
}

}  // namespace
}  // namespace engine
