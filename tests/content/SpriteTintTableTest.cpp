// The sprite table as authored: every item icon and button sprite the game names has a row, item
// icons with a caption the player reads, and a bad table is refused with the row named.
#include "content/ui/SpriteTintTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"
#include "game/core/Data/DataFiles.h"

#include <nlohmann/json.hpp>

namespace {

// A missing file is recorded as a failure and yields a null JSON value. EXPECT is used because
// ASSERT returns without a value and so cannot compile in a function that returns one.
nlohmann::json ReadJson(const std::string& relative) {
    auto text = engine::ReadTextFile(engine::Paths::ContentDir() / "data" / relative);
    EXPECT_TRUE(text.has_value()) << relative;
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

TEST(SpriteTintTableTest, EveryItemIconHasADistinctColourAndACaptionAndEveryButtonSpriteAColour) {
    std::string error;
    auto tints = content::SpriteTintTable::Load(engine::Paths::ContentDir() / content::SpriteTintTable::kPath, error);
    ASSERT_TRUE(tints) << error;
    std::set<std::string> colours;
    const nlohmann::json items = ReadJson(std::string(DataFiles::SpriteData)), sprites = ReadJson(std::string(DataFiles::SpriteCollection));
    for (const auto& row : items["data"]) {
        const std::string sprite = row["itemSprite"].get<std::string>();
        const engine::SpriteTint* tint = tints->Find(sprite);
        // Stops here on a missing row, since the pointer is dereferenced next.
        ASSERT_NE(tint, nullptr) << sprite << " has no row";
        EXPECT_FALSE(tint->caption.empty()) << sprite;
        // insert reports false in second when the colour is already in the set. The key is the RGB
        // text without alpha, so two tints that differ only in transparency count as the same
        // colour.
        EXPECT_TRUE(colours.insert(engine::ColorUtility::ToHtmlStringRGB(tint->color)).second) << sprite << " shares a colour";
    }
    EXPECT_EQ(tints->CaptionOf("icon_item_Axe_2"), "Axe 2");
    EXPECT_EQ(tints->CaptionOf("icon_item_Revolver"), "Revolver");
    EXPECT_EQ(tints->CaptionOf("icon_item_Log"), "Log");
    EXPECT_EQ(tints->CaptionOf("icon_item_Apple"), "Apple");
    // Button sprites must have a row but an empty caption, the reverse of the item icons above.
    // Their colours are not compared with each other.
    for (const auto& [key, sprite] : sprites["buttons"].items()) {
        const engine::SpriteTint* tint = tints->Find(sprite.get<std::string>());
        ASSERT_NE(tint, nullptr) << key << " has no row";
        EXPECT_TRUE(tint->caption.empty()) << key;
    }
}

// The expected text is looked up as part of the error. Row indexes count from zero, so a repeated
// sprite is blamed on the second row, data[1], and not on the one that came first.
TEST(SpriteTintTableTest, ABadTableIsRefusedNamingTheRow) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"data": [{"sprite": "a", "color": "#112233"}, {"sprite": "b", "color": "blue-ish"}]})", "data[1].color"},
        {R"({"data": [{"sprite": "a", "color": "#112233"}, {"sprite": "a", "color": "#445566"}]})", "data[1].sprite"},
        {R"({"data": [{"color": "#112233"}]})", "data[0]"},
        {R"({"data": [{"sprite": "a", "color": "#112233", "caption": 3}]})", "data[0].caption"},
        {R"({"rows": []})", "data"},
        {R"({"data": [)", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(content::SpriteTintTable::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
    std::string error;
    auto ok = content::SpriteTintTable::Parse(R"({"data": [{"sprite": "a", "color": "#FF000080", "caption": "A"}]})", error);
    ASSERT_TRUE(ok) << error;
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502, hence the
    // tolerance of 0.01.
    EXPECT_NEAR(ok->ColorOf("a").a, 0.5f, 0.01f);
}

}  // namespace
