/*
 * Checks that the analytics SDK keeps events in memory and also appends them to a file with one
 * JSON object per line. Tests log through the static calls and then compare the in-memory lists
 * with the file read back from the data folder. The later tests put something awkward at the
 * file's path, such as a blocked folder, a pipe or a cut line, and check that logging carries on.
 */
#include "engine/services/AnalyticsSdk.h"

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/services/StandIns.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {
class AnalyticsSdkTest : public EngineTest {
protected:
    // Reads the file anew on each call. A line that is not whole JSON makes the parser throw, so
    // using this helper also checks the format; a file that cannot be opened gives an empty list.
    std::vector<nlohmann::json> FileLines() {
        std::vector<nlohmann::json> out;
        std::ifstream in(AnalyticsSdk::FilePath());
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    testsupport::StandIns standIns;
};
}  // namespace

TEST_F(AnalyticsSdkTest, DependencyCheckAnswersOnALaterFrame) {
    for (auto status : {AnalyticsDependencyStatus::Available, AnalyticsDependencyStatus::UnavailableMissing}) {
        SCOPED_TRACE(ToString(status));
        AnalyticsSdk::settings().dependencyStatus = status;
        int answers = 0;
        // Starts from a status that neither case uses, so a match can only come from the callback.
        AnalyticsDependencyStatus got = AnalyticsDependencyStatus::UnavailableOther;
        AnalyticsSdk::CheckAndFixDependenciesAsync([&](AnalyticsDependencyStatus s) {
            ++answers;
            got = s;
        });
        EXPECT_EQ(answers, 0);
        Step();
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(got, status);
        // Further frames must not deliver the answer a second time.
        Step(3);
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(AnalyticsSdkTest, EventsAndPropertiesAreAppendedAsJsonLinesInTheDataFolder) {
    EXPECT_EQ(AnalyticsSdk::FilePath().parent_path(), standIns.dataDir);
    AnalyticsSdk::LogEvent("bare");
    AnalyticsSdk::LogEvent("one_text", "level", "5");
    // The explicit 64-bit type keeps the value a number in the file, whereas the "5" above stays
    // text.
    AnalyticsSdk::LogEvent("one_int", "play_time", std::int64_t{120});
    AnalyticsSdk::LogEvent("list", {{"ad_source", "local"}, {"value", 0.25}, {"count", 3}});
    AnalyticsSdk::SetUserProperty("is_developer", "false");

    auto lines = FileLines();
    // Four events and one user property make five lines, while events() holds only the four
    // events.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["event"], "bare");
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_EQ(lines[1]["params"]["level"], "5");
    EXPECT_TRUE(lines[2]["params"]["play_time"].is_number_integer());
    EXPECT_EQ(lines[2]["params"]["play_time"], 120);
    EXPECT_EQ(lines[3]["params"]["ad_source"], "local");
    EXPECT_DOUBLE_EQ(lines[3]["params"]["value"].get<double>(), 0.25);
    EXPECT_EQ(lines[3]["params"]["count"], 3);
    EXPECT_EQ(lines[4]["user_property"], "is_developer");
    EXPECT_EQ(lines[4]["value"], "false");
    EXPECT_TRUE(lines[0]["time"].is_number());

    ASSERT_EQ(AnalyticsSdk::events().size(), 4u);
    EXPECT_EQ(AnalyticsSdk::events()[3].parameters[1], AnalyticsParameter("value", 0.25));
    EXPECT_EQ(AnalyticsSdk::userProperties().at("is_developer"), "false");

    // Appends: a second run's events follow the first run's.
    AnalyticsSdk::Reset();
    AnalyticsSdk::LogEvent("next_run");
    EXPECT_EQ(FileLines().size(), 6u);
}

TEST_F(AnalyticsSdkTest, CollectionSwitchDropsEventsAndProperties) {
    AnalyticsSdk::SetAnalyticsCollectionEnabled(false);
    AnalyticsSdk::LogEvent("dropped");
    AnalyticsSdk::SetUserProperty("p", "v");
    EXPECT_TRUE(AnalyticsSdk::events().empty());
    EXPECT_TRUE(AnalyticsSdk::userProperties().empty());
    EXPECT_TRUE(FileLines().empty());
    AnalyticsSdk::SetAnalyticsCollectionEnabled(true);
    AnalyticsSdk::LogEvent("kept");
    ASSERT_EQ(AnalyticsSdk::events().size(), 1u);
    EXPECT_EQ(FileLines().size(), 1u);
}

TEST_F(AnalyticsSdkTest, UnwritableFileKeepsEventsInMemoryAndReportsOnce) {
    // The path treats analytics.jsonl as a folder, and the next line creates a plain file of that
    // name, so the target cannot be opened. Two failed writes give just one error.
    AnalyticsSdk::settings().file = standIns.dataDir / "analytics.jsonl" / "blocked";
    std::ofstream(standIns.dataDir / "analytics.jsonl") << "";  // a file where a folder would be needed
    AnalyticsSdk::LogEvent("a");
    AnalyticsSdk::LogEvent("b");
    EXPECT_EQ(AnalyticsSdk::events().size(), 2u);
    EXPECT_EQ(logs.Count(LogType::Error), 1);
}

TEST_F(AnalyticsSdkTest, APipeInPlaceOfTheFileIsSkippedWithoutBlocking) {
    const auto path = AnalyticsSdk::FilePath();
    // Opening a pipe for writing normally blocks until a reader appears, and none ever does here,
    // so a plain open would hang the test.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    AnalyticsSdk::LogEvent("a");
    AnalyticsSdk::LogEvent("b");
    EXPECT_EQ(AnalyticsSdk::events().size(), 2u);
    EXPECT_EQ(logs.Count(LogType::Error), 1);
    EXPECT_TRUE(logs.Contains(LogType::Error, "not a regular file"));
}

TEST_F(AnalyticsSdkTest, ARecordAfterALineCutShortStartsOnItsOwnLine) {
    // Ends without a closing brace or a line break, like a write that was interrupted.
    std::ofstream(AnalyticsSdk::FilePath(), std::ios::binary) << "{\"time\":1,\"event\":\"cut\"";
    AnalyticsSdk::LogEvent("after");
    AnalyticsSdk::LogEvent("next");
    // Read as plain text, because FileLines would throw on the cut line.
    std::ifstream in(AnalyticsSdk::FilePath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // A line break has to go in before the first new record only: the cut line, "after" and "next"
    // make three lines. Without it "after" would be glued to the broken text and be lost too.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"time\":1,\"event\":\"cut\"");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "after");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "next");
}
