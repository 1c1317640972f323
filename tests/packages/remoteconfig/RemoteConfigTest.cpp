/*
 * Follows remote configuration from authored defaults, through a fetch, to the values that typed
 * getters return. RemoteConfigData holds the entry list and a dictionary of parsed values, and
 * RemoteConfigManager fills them once analytics is ready and, if the asset asks for it, fetches
 * from the service. Tests prepare the service file and any scripted outcome first, then build the
 * objects inactive, enable them and advance simulated time. Most failed fetches still end start-up
 * with the defaults in use; a service that does not answer leaves it unfinished.
 */
#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/RemoteConfigSdk.h"
#include "packages/remoteconfig/RemoteConfigData.h"
#include "packages/remoteconfig/RemoteConfigManager.h"
#include "packages/tracking/TrackingManager.h"
#include "tests/engine/services/StandIns.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Ostrel::RemoteConfig;
using Ostrel::Tracking::TrackingManager;
using Outcome = RemoteConfigSdk::FetchOutcome;

namespace {
// Leaves the value field alone, since that is a result written by parsing or by a fetch and not
// part of the authored data.
RemoteConfigEntry Entry(std::string key, RemoteConfigType type, std::string def) {
    RemoteConfigEntry e;
    e.key = std::move(key);
    e.type = type;
    e.defaultValue = std::move(def);
    return e;
}

// One entry of each kind plus a second integer for the narrowing cases. The flag decides whether
// the service is asked at all or the defaults are final.
std::shared_ptr<RemoteConfigData> Asset(bool fetch) {
    auto d = std::make_shared<RemoteConfigData>();
    d->isGetRemoteConfig = fetch;
    d->RemoteConfigList = {Entry("cap", RemoteConfigType::INT, "90"), Entry("flag", RemoteConfigType::BOOL, "false"),
                           Entry("mode", RemoteConfigType::STRING, "normal"), Entry("big", RemoteConfigType::INT, "1")};
    return d;
}

class RemoteConfigTest : public testsupport::EngineTest {
protected:
    // Half a second is long enough to see the waiting states and short enough for a fetch to
    // finish inside the two seconds most tests run.
    RemoteConfigTest() { RemoteConfigSdk::settings().latencySeconds = 0.5; }
    ~RemoteConfigTest() override {
        // Both are static and would carry over into the next test.
        TrackingManager::trackers.clear();
        TrackingManager::CanCollectUserData = true;
    }
    // Tracking first, then the remote-configuration object, authored inactive.
    void Build(std::shared_ptr<RemoteConfigData> data) {
        GameObject::Create("TrackingManager")->AddComponent<TrackingManager>();
        Debug::SetLogEnabled(true);
        object = GameObject::Create("RemoteConfigManager");
        // Deactivated before the component is added, because an active object would start the
        // manager before its data is assigned.
        object->SetActive(false);
        object->AddComponent<RemoteConfigManager>()->remoteConfigData = std::move(data);
    }
    // Activation is what publishes the instance, so the pointer is valid only after SetActive and
    // a test must not read it earlier.
    RemoteConfigManager* Enable() {
        object->SetActive(true);
        return RemoteConfigManager::Instance();
    }
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // a fetch reads it. Call this before time advances past the fetch.
    void WriteRemote(const std::string& json) { std::ofstream(RemoteConfigSdk::FilePath()) << json; }

    testsupport::StandIns standIns;
    GameObject* object = nullptr;
};
}  // namespace

TEST_F(RemoteConfigTest, DefaultsAreParsedByType) {
    struct Case {
        RemoteConfigEntry entry;
        // No value here means that the key must be missing from the dictionary, which differs from
        // holding an empty string.
        std::optional<RemoteConfigValue> dict;
        std::string value;
    };
    // Surrounding spaces are ignored and booleans match in any case but are stored as True or
    // False. Integers take one sign and must fit 32 bits, so 2147483648 is refused for being one
    // too large. An empty STRING is a valid value and gets a dictionary entry, while a failed BOOL
    // or INT gets none.
    const std::vector<Case> cases = {
        {Entry("b1", RemoteConfigType::BOOL, "  TRUE "), true, "True"},
        {Entry("b2", RemoteConfigType::BOOL, "false"), false, "False"},
        {Entry("b3", RemoteConfigType::BOOL, "yes"), std::nullopt, ""},
        {Entry("i1", RemoteConfigType::INT, " -42 "), std::int32_t{-42}, "-42"},
        {Entry("i2", RemoteConfigType::INT, "+7"), std::int32_t{7}, "7"},
        {Entry("i3", RemoteConfigType::INT, "12a"), std::nullopt, ""},
        {Entry("i4", RemoteConfigType::INT, "2147483648"), std::nullopt, ""},
        {Entry("i5", RemoteConfigType::INT, "+-1"), std::nullopt, ""},
        {Entry("s1", RemoteConfigType::STRING, "  some text "), std::string("some text"), "some text"},
        {Entry("s2", RemoteConfigType::STRING, ""), std::string(), ""},
    };
    RemoteConfigData data;
    for (const auto& c : cases) data.RemoteConfigList.push_back(c.entry);
    data.SetDefaultValue();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.entry.key);
        auto it = data.RemoteConfigDict.find(c.entry.key);
        EXPECT_EQ(it != data.RemoteConfigDict.end(), c.dict.has_value());
        // EXPECT does not stop the test, so the iterator is checked again before it is
        // dereferenced.
        if (c.dict && it != data.RemoteConfigDict.end()) {
            EXPECT_EQ(it->second, *c.dict);
        }
        EXPECT_EQ(data.RemoteConfigList[i].value, c.value);
    }
}

TEST_F(RemoteConfigTest, RepeatedKeyKeepsTheFirstAndStartUpStillFinishes) {
    auto data = Asset(true);
    // The second cap has a different default, so reading 90 shows that the first one was kept. The
    // duplicate is logged as an error but does not stop the routine.
    data->RemoteConfigList.push_back(Entry("cap", RemoteConfigType::INT, "5"));
    Build(data);
    RemoteConfigManager* m = Enable();
    RunFor(2);
    EXPECT_TRUE(m->isFetchSuccess);
    EXPECT_EQ(m->FetchStatus(), RemoteFetchStatus::FetchFinish);
    EXPECT_EQ(m->GetInt("cap"), 90);
    EXPECT_TRUE(logs.Contains(LogType::Error, "cap is defined twice"));
}

// After a fetch too the first entry of a key decides its kind and value.
TEST_F(RemoteConfigTest, RepeatedKeyKeepsTheFirstAfterAFetch) {
    WriteRemote(R"({"cap": 30, "mode": "hard"})");
    auto data = Asset(true);
    // Same key, other kind: if this entry were applied, the remote 30 would be stored as text and
    // GetInt would no longer find a number.
    data->RemoteConfigList.push_back(Entry("cap", RemoteConfigType::STRING, "many"));
    data->RemoteConfigList.push_back(Entry("mode", RemoteConfigType::BOOL, "true"));
    Build(data);
    RemoteConfigManager* m = Enable();
    RunFor(2);
    ASSERT_TRUE(m->isFetchSuccess);
    // Confirms that remote values were really loaded; otherwise the checks below could be looking
    // at defaults.
    ASSERT_TRUE(logs.Contains("Remote data loaded and ready"));
    EXPECT_EQ(m->GetInt("cap"), 30);
    EXPECT_EQ(m->GetString("mode"), "hard");
    // Cleared so that the error looked for next must come from the getter call and not from the
    // duplicate entries.
    logs.Clear();
    EXPECT_EQ(m->GetString("cap"), "");
    EXPECT_TRUE(logs.Contains(LogType::Error, "REMOTE CONFIG : parameter cap is not a text"));
}

TEST_F(RemoteConfigTest, ValidationNamesTheFirstBadEntry) {
    struct Case {
        const char* name;
        std::vector<RemoteConfigEntry> list;
        bool valid;
        // Each check starts with the text "untouched", so an expected "untouched" means that
        // validation did not write to the message, while an empty text means that it reset it.
        std::string message;
    };
    // Indexes in messages count from zero, and a repeated key is reported at the later element, so
    // the third entry gives element 2. A default of only spaces counts as blank even for STRING.
    const std::vector<Case> cases = {
        {"empty", {}, true, "untouched"},
        {"all good", {Entry("a", RemoteConfigType::INT, "1"), Entry("b", RemoteConfigType::STRING, "x")}, true, ""},
        {"blank key", {Entry("a", RemoteConfigType::INT, "1"), Entry("  ", RemoteConfigType::INT, "1")}, false,
         "element 1 : name or default value MUST NOT EMPTY"},
        {"blank default", {Entry("a", RemoteConfigType::STRING, " ")}, false, "element 0 : name or default value MUST NOT EMPTY"},
        {"bad int", {Entry("a", RemoteConfigType::INT, "12a")}, false, "element 0 : default value IS INVALID"},
        {"bad bool", {Entry("a", RemoteConfigType::BOOL, "maybe")}, false, "element 0 : default value IS INVALID"},
        {"third repeats first",
         {Entry("a", RemoteConfigType::INT, "1"), Entry("b", RemoteConfigType::INT, "2"), Entry("a", RemoteConfigType::INT, "3")},
         false, "element 2 : Key is already existed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string message = "untouched";
        EXPECT_EQ(RemoteConfigData::IsValidRemoteConfigList(&c.list, message), c.valid);
        EXPECT_EQ(message, c.message);
    }
    std::string message = "untouched";
    // A null list is treated like an empty one: valid, with the message left alone.
    EXPECT_TRUE(RemoteConfigData::IsValidRemoteConfigList(nullptr, message));
    EXPECT_EQ(message, "untouched");
}

TEST_F(RemoteConfigTest, AuthoredInactiveObjectStartsNothingUntilEnabled) {
    Build(Asset(true));
    // Two seconds would be enough for a whole fetch, so the zero count below shows that the
    // inactive object did nothing, not that it was slow.
    RunFor(2);
    EXPECT_EQ(RemoteConfigManager::Instance(), nullptr);
    EXPECT_EQ(RemoteConfigSdk::fetchCount(), 0);
    RemoteConfigManager* m = Enable();
    ASSERT_NE(m, nullptr);
    // Enabling alone does not fetch; the manager first waits for analytics, so the status has not
    // moved yet.
    EXPECT_EQ(m->FetchStatus(), RemoteFetchStatus::NotFetch);
    RunFor(2);
    EXPECT_EQ(RemoteConfigSdk::fetchCount(), 1);
    EXPECT_TRUE(m->isFetchSuccess);
}

TEST_F(RemoteConfigTest, WithFetchingOffNoServiceCallAndDoneOnTheFrameAnalyticsIsReady) {
    Build(Asset(false));
    RemoteConfigManager* m = Enable();
    // Even without a fetch the flag is not set in the same call, because the routine still waits
    // for analytics.
    EXPECT_FALSE(m->isFetchSuccess);
    Step();  // analytics answers
    Step();  // the routine sees the flag
    EXPECT_TRUE(m->isFetchSuccess);
    EXPECT_EQ(m->FetchStatus(), RemoteFetchStatus::FetchFinish);
    EXPECT_EQ(m->GetInt("cap"), 90);
    RunFor(2);
    EXPECT_EQ(RemoteConfigSdk::fetchCount(), 0);
    // The service module is not created when fetching is off.
    EXPECT_EQ(m->remoteConfigModule, nullptr);
}

TEST_F(RemoteConfigTest, WithoutAnalyticsItWaitsForeverAndAnswersAsMissing) {
    // Set before the objects are built, so that start-up already sees analytics as unavailable.
    AnalyticsSdk::settings().dependencyStatus = AnalyticsDependencyStatus::UnavailableMissing;
    Build(Asset(true));
    RemoteConfigManager* m = Enable();
    RunFor(15.5);
    EXPECT_FALSE(m->isFetchSuccess);
    EXPECT_EQ(m->FetchStatus(), RemoteFetchStatus::NotFetch);
    // The answer is 0 and not the authored 90, because the defaults have not reached the
    // dictionary at this point.
    EXPECT_EQ(m->GetInt("cap"), 0);
    EXPECT_TRUE(logs.Contains(LogType::Error, "REMOTE CONFIG : cannot find parameter : cap"));
}

namespace {
// One way for a fetch to end and the state it must leave behind. An empty script lets the service
// answer normally from the written file.
struct FetchCase {
    const char* name;
    std::optional<Outcome> script;
    bool remote;    // remote values in use afterwards
    bool finished;  // what the loading scene waits for
    const char* log;
};
// Adds the parameter to the ordinary fixture, so every outcome gets the same set-up and clean-up.
class RemoteConfigFetchTest : public RemoteConfigTest, public ::testing::WithParamInterface<FetchCase> {};
}  // namespace

TEST_P(RemoteConfigFetchTest, EndsWithFinalValues) {
    const FetchCase& c = GetParam();
    // The flag arrives as JSON text and must still be read as a boolean, and big is 2^32 + 1,
    // outside the range of an INT entry.
    WriteRemote(R"({"cap": 30, "flag": "true", "mode": "hard", "big": 4294967297})");
    // The outcome must be scripted before the manager is enabled, since the fetch starts without
    // further calls from the test.
    if (c.script) RemoteConfigSdk::ScriptFetch(*c.script);
    Build(Asset(true));
    RemoteConfigManager* m = Enable();
    RunFor(2);  // the loading scene gives up only at 15 s
    EXPECT_EQ(m->isFetchSuccess, c.finished);
    // Together with the first run this makes 15.5 seconds, just past the loading scene's limit, to
    // show that the result neither changes nor arrives late.
    RunFor(13.5);
    EXPECT_EQ(m->isFetchSuccess, c.finished);
    // Without an answer the status stays at Fetching, while the getters below still return the
    // authored defaults.
    EXPECT_EQ(m->FetchStatus(), c.finished ? RemoteFetchStatus::FetchFinish : RemoteFetchStatus::Fetching);
    EXPECT_TRUE(logs.Contains(c.log)) << logs.All();
    EXPECT_EQ(m->GetInt("cap"), c.remote ? 30 : 90);
    // The default is false and the remote value is true, so the expected answer equals c.remote
    // itself.
    EXPECT_EQ(m->GetBool("flag"), c.remote);
    EXPECT_EQ(m->GetString("mode"), c.remote ? "hard" : "normal");
    EXPECT_EQ(m->GetInt("big"), 1);  // 2^32 + 1 narrows to its low 32 bits; the default is 1 too
    // The list entries must follow the dictionary, so their texts are compared as well as the
    // getters.
    EXPECT_EQ(m->remoteConfigData->RemoteConfigList[0].value, c.remote ? "30" : "90");
    EXPECT_EQ(m->remoteConfigData->RemoteConfigList[1].value, c.remote ? "True" : "False");
    if (c.remote) {
        // Two reads of each key, the entry's and the dictionary's, each logged.
        for (const char* line :
             {"<color=cyan>cap = 30</color>", "<color=cyan>flag = True</color>", "<color=cyan>mode = hard</color>"}) {
            SCOPED_TRACE(line);
            EXPECT_EQ(std::count_if(logs.entries.begin(), logs.entries.end(),
                                    [line](const auto& e) { return e.second.find(line) != std::string::npos; }),
                      2);
        }
    }
    if (c.finished) {
        // Expected after failed fetches too: the flag reports that start-up is over, not that
        // remote values are in use.
        EXPECT_TRUE(logs.Contains("RemoteConfig Fetched True"));
    }
}

// The last argument names each case after its name field. GoogleTest allows only letters, digits
// and underscores there, hence never_answers.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RemoteConfigFetchTest,
    ::testing::Values(FetchCase{"success", std::nullopt, true, true, "Remote data loaded and ready"},
                      FetchCase{"error", Outcome::FailureError, false, true, "Fetch failed for unknown reason"},
                      FetchCase{"throttled", Outcome::FailureThrottled, false, true, "Fetch throttled until "},
                      FetchCase{"invalid", Outcome::FailureInvalid, false, true, "Fetch encountered an error."},
                      FetchCase{"pending", Outcome::Pending, false, true, "Latest Fetch call still pending."},
                      FetchCase{"never_answers", Outcome::NoAnswer, false, false, "RemoteConfig configured and ready!"}),
    [](const ::testing::TestParamInfo<FetchCase>& i) { return std::string(i.param.name); });

TEST_F(RemoteConfigTest, RemoteIntegerKeepsItsLow32Bits) {
    // 4294967338 - 4294967296 leaves 42, and -4294967295 + 4294967296 leaves 1.
    WriteRemote(R"({"cap": 4294967338, "big": -4294967295})");
    Build(Asset(true));
    RemoteConfigManager* m = Enable();
    RunFor(2);
    EXPECT_EQ(m->GetInt("cap"), 42);
    EXPECT_EQ(m->GetInt("big"), 1);
}

TEST_F(RemoteConfigTest, GetterOfTheWrongKindAnswersItsDefault) {
    Build(Asset(false));
    RemoteConfigManager* m = Enable();
    // Two frames are enough with fetching off: one for analytics to answer and one for the routine
    // to notice.
    Step(2);
    ASSERT_TRUE(m->isFetchSuccess);
    EXPECT_EQ(m->GetBool("cap"), false);
    EXPECT_EQ(m->GetString("flag"), "");
    EXPECT_EQ(m->GetInt("mode"), 0);
    // One error for each wrong kind. The count is taken before the missing key is asked for, which
    // logs an error of its own.
    EXPECT_EQ(logs.Count(LogType::Error), 3);
    EXPECT_TRUE(logs.Contains(LogType::Error, "cap is not a boolean"));
    EXPECT_EQ(m->GetString("absent"), "");
    EXPECT_TRUE(logs.Contains(LogType::Error, "REMOTE CONFIG : cannot find parameter : absent"));
}

TEST_F(RemoteConfigTest, AuthoredAssetLoadsAndIsValid) {
    // Without an argument the default path is used, so this checks the real authored asset and
    // fails if someone saves an invalid entry in it.
    auto data = RemoteConfigData::Load();
    ASSERT_NE(data, nullptr);
    std::string message;
    EXPECT_TRUE(RemoteConfigData::IsValidRemoteConfigList(&data->RemoteConfigList, message)) << message;
    EXPECT_FALSE(data->RemoteConfigList.empty());
    // A missing file gives a null pointer, so callers have to check before using the result.
    EXPECT_EQ(RemoteConfigData::Load("KvPackages/RemoteConfig/Missing.json"), nullptr);
}
