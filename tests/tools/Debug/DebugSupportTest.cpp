/*
 * Writes through the DebugSupport helpers and compares the exact text that arrives in the
 * fixture's `logs`, which hook the engine's log sink. ParseIcons returns its result and is
 * compared directly. The last case switches the engine log off, expects silence, and switches it
 * back on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "tests/support/EngineTest.h"
#include "tools/Debug/DebugSupport.h"

namespace {

class DebugSupportTest : public testsupport::EngineTest {
protected:
    // An empty capture gives an empty string, so a message that never arrived shows up as a failed
    // comparison instead of a `back()` on an empty vector.
    std::string LastLine() const { return logs.entries.empty() ? std::string() : logs.entries.back().second; }
};

TEST_F(DebugSupportTest, ColoursOnlyForKnownNumbersAndThePlaceAlwaysFollows) {
    struct Case { int colour; std::string expected; };
    const Case cases[] = {
        {10, "<color=#FFD700>fire</color> <color=grey>(Campfire.cpp:233)</color>"},
        {1, "<color=#FF0000>fire</color> <color=grey>(Campfire.cpp:233)</color>"},
        {40, "<color=#90EE90>fire</color> <color=grey>(Campfire.cpp:233)</color>"},
        {0, "fire <color=grey>(Campfire.cpp:233)</color>"},
        {-1, "fire <color=grey>(Campfire.cpp:233)</color>"},
        {41, "fire <color=grey>(Campfire.cpp:233)</color>"},
    };
    // The table brackets the coloured range at both ends: 1 and 40 are wrapped, 0 and 41 are not.
    for (const Case& c : cases) {
        DebugSupport::Log("fire", c.colour, "game/world/Campfire/Campfire.cpp", 233);
        EXPECT_EQ(LastLine(), c.expected) << c.colour;
    }
}

TEST_F(DebugSupportTest, IconMarksBecomeSymbolsOnlyWhenTheyNameOne) {
    EXPECT_EQ(DebugSupport::ParseIcons("{icon:2}{icon:2}"), "\U0001F525\U0001F525");
    EXPECT_EQ(DebugSupport::ParseIcons("a {icon:0} b"), "a \u2605 b");
    EXPECT_EQ(DebugSupport::ParseIcons("{icon:23}"), "\u2764");
    // 2147483648 is one more than a 32-bit int can hold, so the number has to be range-checked
    // while it is parsed. The last mark has no closing brace.
    for (const char* kept : {"{icon:99}", "{icon:ab}", "{icon:2147483648}", "{icon:}", "{icon:-1}", "{icon:3"})
        EXPECT_EQ(DebugSupport::ParseIcons(kept), kept);
    EXPECT_EQ(DebugSupport::ParseIcons("{icon:99}{icon:3}"), "{icon:99}\u2705");
}

TEST_F(DebugSupportTest, TheCallersPlaceIsFilledInAndHighlightMarksColour) {
    // The Log call must stay directly beneath this statement, because the expected place is
    // computed as one below it.
    const int line = __LINE__ + 1;
    DebugSupport::Log("{icon:3} done", 0);
    EXPECT_EQ(LastLine(), "\u2705 done <color=grey>(DebugSupportTest.cpp:" + std::to_string(line) + ")</color>");

    DebugSupport::LogHighlight("a {color:1}hot{end} and {color:77}cold{end}", "x/y/z.cpp", 5);
    // `{end}` becomes a closing tag on its own, even where the opening mark had an unknown number
    // and stayed as text.
    EXPECT_EQ(LastLine(), "a <color=#FF0000>hot</color> and {color:77}cold</color> <color=grey>(z.cpp:5)</color>");
}

TEST_F(DebugSupportTest, NothingIsWrittenWhileTheLogIsOff) {
    engine::Debug::SetLogEnabled(false);
    logs.Clear();
    DebugSupport::Log("x", 2, "f.cpp", 1);
    DebugSupport::LogHighlight("x", "f.cpp", 1);
    EXPECT_TRUE(logs.entries.empty());
    engine::Debug::SetLogEnabled(true);
}

}  // namespace
