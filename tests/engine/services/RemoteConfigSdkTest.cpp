/*
 * Drives the remote config service through fetch, activation and typed reads, using a JSON file as
 * the remote side. A fetch only brings values in; reads keep giving the defaults until an
 * activation succeeds. Two clocks matter: frames stepped by RunFor and Step deliver the answers,
 * while the fake wall clock decides cache age and throttling and is moved by hand. Each test gets
 * a fresh data folder and reset services from StandIns.
 */
#include "engine/services/RemoteConfigSdk.h"

#include <sys/stat.h>

#include <fstream>
#include <optional>

#include "tests/engine/services/StandIns.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;
using Outcome = RemoteConfigSdk::FetchOutcome;

namespace {
class RemoteConfigSdkTest : public EngineTest {
protected:
    // Runs after the standIns member has been built, so its reset cannot undo the latency set
    // here. The fixed wall clock lets tests compare fetch and throttle times exactly.
    RemoteConfigSdkTest() {
        WallClock::SetFake(std::chrono::system_clock::from_time_t(1'800'000'000));
        RemoteConfigSdk::settings().latencySeconds = 0.5;
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following Fetch reads it.
    void WriteRemote(const std::string& json) { std::ofstream(RemoteConfigSdk::FilePath()) << json; }
    // Fetches and steps until the answer; nullopt when none came within 2 s.
    std::optional<RemoteTaskStatus> Fetch(double cache = 0) {
        std::optional<RemoteTaskStatus> got;
        RemoteConfigSdk::FetchAsync(cache, [&](RemoteTaskStatus s) { got = s; });
        // Two seconds leaves ample room for the 0.5 s latency set by the fixture, so an answer
        // still missing afterwards counts as silence.
        RunFor(2);
        return got;
    }
    // Needs a single frame for the answer. The ASSERT leaves only this helper, not the calling
    // test, which then carries on with its own checks.
    void Activate() {
        bool done = false;
        RemoteConfigSdk::ActivateAsync([&](RemoteTaskStatus, bool) { done = true; });
        Step();
        ASSERT_TRUE(done);
    }
    testsupport::StandIns standIns;
};
}  // namespace

TEST_F(RemoteConfigSdkTest, FetchOutcomes) {
    // The task result and the recorded fetch status are separate: the "pending" row completes its
    // task while the status stays Pending. The reason is compared only for failures, so in the
    // other rows it is a filler.
    struct Case {
        const char* name;
        std::optional<Outcome> script;
        bool offline;
        std::optional<RemoteTaskStatus> task;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    const Case cases[] = {
        {"success", std::nullopt, false, RemoteTaskStatus::Completed, LastFetchStatus::Success, FetchFailureReason::Invalid},
        {"invalid", Outcome::FailureInvalid, false, RemoteTaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Invalid},
        {"throttled", Outcome::FailureThrottled, false, RemoteTaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled},
        {"error", Outcome::FailureError, false, RemoteTaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
        // Offline the service stays silent, as a real one does before its time-out.
        {"offline", std::nullopt, true, std::nullopt, LastFetchStatus::Pending, FetchFailureReason::Invalid},
        {"pending", Outcome::Pending, false, RemoteTaskStatus::Completed, LastFetchStatus::Pending, FetchFailureReason::Invalid},
        {"no answer", Outcome::NoAnswer, false, std::nullopt, LastFetchStatus::Pending, FetchFailureReason::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the script, the offline switch and the last fetch status left by the row before;
        // without it "success" would not be the starting point for each row.
        testsupport::StandIns::ResetAll();
        if (c.script) RemoteConfigSdk::ScriptFetch(*c.script);
        NetworkReachability::SetForcedOffline(c.offline);
        EXPECT_EQ(Fetch(), c.task);
        ConfigInfo info = RemoteConfigSdk::Info();
        EXPECT_EQ(info.lastFetchStatus, c.status);
        if (c.status == LastFetchStatus::Failure) {
            EXPECT_EQ(info.lastFetchFailureReason, c.reason);
        }
        if (c.status == LastFetchStatus::Success) {
            // Exact equality works because running frames does not move the fake wall clock.
            EXPECT_EQ(info.fetchTime, WallClock::Now());
        }
    }
}

TEST_F(RemoteConfigSdkTest, AnswersComeOnALaterFrameAfterTheLatency) {
    bool answered = false;
    RemoteConfigSdk::FetchAsync(0, [&](RemoteTaskStatus) { answered = true; });
    // The callback must not run inside FetchAsync itself. The later checks sit on both sides of
    // the 0.5 s latency: 0.4 s is too early, 0.6 s in total is enough.
    EXPECT_FALSE(answered);
    RunFor(0.4);
    EXPECT_FALSE(answered);
    RunFor(0.2);
    EXPECT_TRUE(answered);
}

TEST_F(RemoteConfigSdkTest, RemoteValuesReplaceDefaultsOnlyAfterActivate) {
    // "big" is 2^32 + 1, which would come back as 1 if it passed through 32 bits.
    WriteRemote(R"({"cap": 120, "flag": true, "name": "remote", "big": 4294967297})");
    RemoteConfigSdk::SetDefaultsAsync({{"cap", "90"}, {"flag", "false"}, {"only_default", "7"}}, nullptr);
    EXPECT_EQ(Fetch(), RemoteTaskStatus::Completed);
    // The fetch has completed with 120, yet the default of 90 must stay visible until Activate.
    EXPECT_EQ(RemoteConfigSdk::GetValue("cap").LongValue(), 90);
    EXPECT_EQ(RemoteConfigSdk::GetValue("cap").source, ConfigValueSource::DefaultValue);
    Activate();
    EXPECT_EQ(RemoteConfigSdk::GetValue("cap").LongValue(), 120);
    EXPECT_EQ(RemoteConfigSdk::GetValue("cap").source, ConfigValueSource::RemoteValue);
    EXPECT_TRUE(RemoteConfigSdk::GetValue("flag").BooleanValue());
    EXPECT_EQ(RemoteConfigSdk::GetValue("name").StringValue(), "remote");
    EXPECT_EQ(RemoteConfigSdk::GetValue("big").LongValue(), 4294967297LL);
    // Activation lays remote values over the defaults, so a key the remote side lacks keeps its
    // default. A key known to neither reads as 0 with the static source.
    EXPECT_EQ(RemoteConfigSdk::GetValue("only_default").LongValue(), 7);
    EXPECT_EQ(RemoteConfigSdk::GetValue("absent").source, ConfigValueSource::StaticValue);
    EXPECT_EQ(RemoteConfigSdk::GetValue("absent").LongValue(), 0);
}

TEST_F(RemoteConfigSdkTest, MissingFileIsAnEmptyServiceAndABadFileAnError) {
    // No file has been written yet, so this fetch completes with no values. The truncated array
    // after it is a failure and is logged with the file's name.
    EXPECT_EQ(Fetch(), RemoteTaskStatus::Completed);
    WriteRemote("[1, 2");
    EXPECT_EQ(Fetch(), RemoteTaskStatus::Faulted);
    EXPECT_EQ(RemoteConfigSdk::Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(logs.Contains(LogType::Error, "remote_config.json"));
}

TEST_F(RemoteConfigSdkTest, APipeInPlaceOfTheFileIsAnEmptyServiceWithoutBlocking) {
    // Opening a pipe for reading normally waits for a writer, and none exists here. The service
    // must therefore notice the file type instead of simply opening and reading, or the test would
    // hang.
    ASSERT_EQ(mkfifo(RemoteConfigSdk::FilePath().c_str(), 0600), 0);
    RemoteConfigSdk::SetDefaultsAsync({{"cap", "90"}}, nullptr);
    EXPECT_EQ(Fetch(), RemoteTaskStatus::Completed);
    Activate();
    EXPECT_EQ(RemoteConfigSdk::GetValue("cap").source, ConfigValueSource::DefaultValue);
    EXPECT_TRUE(logs.Contains(LogType::Error, "not a regular file"));
}

TEST_F(RemoteConfigSdkTest, CacheAndThrottleOnTheWallClock) {
    EXPECT_EQ(Fetch(), RemoteTaskStatus::Completed);
    EXPECT_EQ(RemoteConfigSdk::fetchCount(), 1);
    // The last fetch is now 30 s old, which is younger than the accepted 60 s.
    WallClock::Advance(30);
    EXPECT_EQ(Fetch(60), RemoteTaskStatus::Completed);  // inside the cache age: no service call
    EXPECT_EQ(RemoteConfigSdk::fetchCount(), 1);
    EXPECT_EQ(Fetch(0), RemoteTaskStatus::Completed);  // age 0 always asks
    EXPECT_EQ(RemoteConfigSdk::fetchCount(), 2);

    RemoteConfigSdk::settings().throttleSeconds = 100;
    RemoteConfigSdk::ScriptFetch(Outcome::FailureThrottled);
    EXPECT_EQ(Fetch(), RemoteTaskStatus::Faulted);
    const auto end = RemoteConfigSdk::Info().throttledEndTime;
    // The throttled fetch itself counts as the third call and sets an end time 100 s ahead. At 99
    // s a fetch fails without reaching the service, so the count stays 3. At 101 s the end has
    // passed and the script is used up, so the fourth call succeeds.
    EXPECT_EQ(end, WallClock::Now() + std::chrono::seconds(100));
    WallClock::Advance(99);
    EXPECT_EQ(Fetch(), RemoteTaskStatus::Faulted);  // still throttled
    EXPECT_EQ(RemoteConfigSdk::fetchCount(), 3);
    WallClock::Advance(2);
    EXPECT_EQ(Fetch(), RemoteTaskStatus::Completed);
    EXPECT_EQ(RemoteConfigSdk::fetchCount(), 4);
}

TEST_F(RemoteConfigSdkTest, ValueTextReadsAsTheKindAskedFor) {
    struct Case {
        const char* text;
        std::int64_t asLong;
        bool asBool;
    };
    // The whole text must be a number, apart from surrounding spaces: "12a" reads as 0, not 12,
    // though "12.0" is accepted as 12. Only "1" and "true" in either case read as true here, so
    // "42" is false.
    const Case cases[] = {
        {"42", 42, false}, {" -7 ", -7, false}, {"+5", 5, false}, {"12.0", 12, false}, {"12a", 0, false},
        {"", 0, false},    {"true", 0, true},   {"TRUE", 0, true}, {"1", 1, true},      {"no", 0, false},
        {"9223372036854775807", INT64_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigValue v{c.text, ConfigValueSource::RemoteValue};
        EXPECT_EQ(v.LongValue(), c.asLong);
        EXPECT_EQ(v.BooleanValue(), c.asBool);
    }
}
