/*
 * Sends events, user properties, screens and levels through the static tracking calls and compares
 * them with what AnalyticsSdk has recorded. A test builds a manager through the fixture, runs a
 * frame so that the dependency check can answer, and then sends; a send before that frame is lost.
 * The tracker list and the collection flag are static, so they outlive the manager's GameObject
 * and are put back after each test.
 */
#include "packages/tracking/TrackingManager.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/services/AnalyticsSdk.h"
#include "packages/tracking/AnalyticsTracker.h"
#include "tests/engine/services/StandIns.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using Ostrel::Tracking::AnalyticsParameter;
using Ostrel::Tracking::TrackerType;
using Ostrel::Tracking::TrackingManager;

namespace {
class TrackingManagerTest : public testsupport::EngineTest {
protected:
    // Both values are static and would carry over into the next test of the same process. A test
    // that ended with collection switched off would make the sends of a later one disappear.
    ~TrackingManagerTest() override {
        TrackingManager::trackers.clear();
        TrackingManager::CanCollectUserData = true;
    }
    // Adds the component while its GameObject is inactive, so that trackerTypes is filled before
    // activation starts the initialisation. With an active object, the manager would build its
    // trackers before the list passed in was assigned. The trackers exist as soon as this returns,
    // but analytics is not ready until a frame has run.
    TrackingManager* Make(std::vector<TrackerType> types = {TrackerType::Analytics}) {
        GameObject* g = GameObject::Create("TrackingManager");
        g->SetActive(false);
        auto* m = g->AddComponent<TrackingManager>();
        m->trackerTypes = std::move(types);
        g->SetActive(true);
        return m;
    }
    // Gives the names in the order of arrival. Comparing the whole list also shows that nothing
    // else was sent.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : AnalyticsSdk::events()) out.push_back(e.name);
        return out;
    }
    testsupport::StandIns standIns;
};
}  // namespace

TEST_F(TrackingManagerTest, InitSwitchesLoggingOffAndAnalyticsBecomesReadyOnALaterFrame) {
    TrackingManager* m = Make();
    EXPECT_FALSE(Debug::logEnabled());
    ASSERT_EQ(TrackingManager::trackers.size(), 1u);
    EXPECT_FALSE(m->analytics_init);
    TrackingManager::TrackEvent("too_early");  // dropped, not queued
    Step();
    EXPECT_TRUE(m->analytics_init);
    TrackingManager::TrackEvent("on_time");
    EXPECT_EQ(Names(), std::vector<std::string>{"on_time"});
}

TEST_F(TrackingManagerTest, FailedDependencyCheckDropsEverythingForTheRun) {
    AnalyticsSdk::settings().dependencyStatus = AnalyticsDependencyStatus::UnavailableUpdateRequired;
    TrackingManager* m = Make();
    // Initialisation has switched logging off, so it is switched on again here; otherwise the
    // error reported by the check in a later frame would not reach the log.
    Debug::SetLogEnabled(true);
    // A successful check needs one frame. Three give a wrongly accepted check time to show up.
    Step(3);
    EXPECT_FALSE(m->analytics_init);
    EXPECT_TRUE(logs.Contains(LogType::Error, "UnavailableUpdateRequired"));
    TrackingManager::TrackEvent("lost");
    TrackingManager::TrackUserProperty("p", "v");
    EXPECT_TRUE(AnalyticsSdk::events().empty());
    EXPECT_TRUE(AnalyticsSdk::userProperties().empty());
}

// An event is sent once per tracker, so two Analytics entries give two trackers and two events for
// a single TrackEvent call. With no Analytics entry there is no tracker, and analytics_init stays
// false.
TEST_F(TrackingManagerTest, TrackerListBuildsOneTrackerPerAnalyticsEntry) {
    struct Case {
        const char* name;
        std::vector<TrackerType> types;
        std::size_t trackers;
        bool ready;
    };
    const Case cases[] = {
        {"twice", {TrackerType::Analytics, TrackerType::Analytics}, 2, true},
        {"second vendor skipped", {TrackerType::SecondVendor, TrackerType::Analytics}, 1, true},
        {"no analytics", {TrackerType::SecondVendor}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event count below starts from zero in each case. With the two events of the first
        // case still recorded, the second would count 3 instead of 1.
        testsupport::StandIns::ResetAll();
        TrackingManager* m = Make(c.types);
        EXPECT_EQ(TrackingManager::trackers.size(), c.trackers);
        Step();
        EXPECT_EQ(m->analytics_init, c.ready);
        TrackingManager::TrackEvent("e");
        EXPECT_EQ(AnalyticsSdk::events().size(), c.trackers);  // every tracker sends it
        // Destroyed at once, so that the next Make() does not meet a manager that is still alive.
        Object::DestroyImmediate(m->gameObject());
    }
}

TEST_F(TrackingManagerTest, EveryFormReachesTheServiceWithTypedParameters) {
    Make();
    Step();
    using P = AnalyticsParameter;
    // The call is kept as a lambda so that the compiler picks the overload from the literal
    // argument types, just as it does at a real call site.
    struct Case {
        std::function<void()> send;
        std::string name;
        std::vector<P> params;
    };
    // The expected parameters fix the type as well as the value. A level number arrives as text,
    // so 5 becomes "5", while the play time stays a number. The float 0.5f can be compared with
    // the double 0.5 because both represent it exactly.
    const std::vector<Case> cases = {
        {[] { TrackingManager::TrackEvent("a"); }, "a", {}},
        {[] { TrackingManager::TrackEvent("b", "k", "v"); }, "b", {P("k", "v")}},
        {[] { TrackingManager::TrackEvent("c", "k", 3); }, "c", {P("k", 3)}},
        {[] { TrackingManager::TrackEvent("d", "k1", "v1", "k2", "v2"); }, "d", {P("k1", "v1"), P("k2", "v2")}},
        {[] { TrackingManager::TrackEvent("e", "k1", "v1", "k2", 2); }, "e", {P("k1", "v1"), P("k2", 2)}},
        {[] { TrackingManager::TrackEvent("f", "k1", 1, "k2", 2); }, "f", {P("k1", 1), P("k2", 2)}},
        {[] { TrackingManager::TrackEvent("g", "k1", "v1", "k2", 0.5f); }, "g", {P("k1", "v1"), P("k2", 0.5)}},
        {[] { TrackingManager::TrackEvent("h", "k1", "v1", "k2", "v2", "k3", "v3"); }, "h", {P("k1", "v1"), P("k2", "v2"), P("k3", "v3")}},
        {[] { TrackingManager::TrackEvent("i", "k1", "v1", "k2", "v2", "k3", 3); }, "i", {P("k1", "v1"), P("k2", "v2"), P("k3", 3)}},
        {[] { TrackingManager::TrackEvent("j", std::vector<P>{}); }, "j", {}},
        {[] { TrackingManager::TrackEvent("k", std::vector<P>{P("x", 1.25)}); }, "k", {P("x", 1.25)}},
        {[] { TrackingManager::TrackScreen("Shop"); }, "screen_view", {P("screen_name", "Shop")}},
        {[] { TrackingManager::TrackLevelStart(4); }, "play_level", {P("level", "4")}},
        {[] { TrackingManager::TrackLevelCompleted(5, 120); }, "finish_level", {P("level", "5"), P("play_time", 120)}},
        {[] { TrackingManager::TrackLevelFail(6, 30); }, "fail_level", {P("level", "6"), P("play_time", 30)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events pile up over the cases, so each one is measured against the count before it. A
        // form that sends nothing or sends twice stops the test before back() is read.
        std::size_t before = AnalyticsSdk::events().size();
        c.send();
        ASSERT_EQ(AnalyticsSdk::events().size(), before + 1);
        EXPECT_EQ(AnalyticsSdk::events().back().name, c.name);
        EXPECT_EQ(AnalyticsSdk::events().back().parameters, c.params);
    }
    TrackingManager::TrackUserProperty("is_developer", "false");
    EXPECT_EQ(AnalyticsSdk::userProperties().at("is_developer"), "false");
}

TEST_F(TrackingManagerTest, DataCollectionSwitchDropsEverySendUntilSetAgain) {
    Make();
    Step();
    // The tracker already exists at this point, so the switch has to reach it as well as the
    // manager's own flag.
    TrackingManager::SetEnableUserDataCollected(false);
    auto* tracker = dynamic_cast<Ostrel::Tracking::AnalyticsTracker*>(TrackingManager::trackers[0].get());
    ASSERT_NE(tracker, nullptr);
    EXPECT_FALSE(tracker->canCollectData);
    TrackingManager::TrackEvent("e");
    TrackingManager::TrackEvent("e", "k", 1);
    TrackingManager::TrackScreen("s");
    TrackingManager::TrackUserProperty("p", "v");
    TrackingManager::TrackLevelStart(1);
    TrackingManager::TrackLevelCompleted(1, 2);
    TrackingManager::TrackLevelFail(1, 2);
    EXPECT_TRUE(AnalyticsSdk::events().empty());
    EXPECT_TRUE(AnalyticsSdk::userProperties().empty());
    // A dropped event must not be written to disk either.
    EXPECT_FALSE(std::filesystem::exists(AnalyticsSdk::FilePath()));

    TrackingManager::SetEnableUserDataCollected(true);
    TrackingManager::TrackEvent("back");
    // The list holds this one event, which shows that the earlier sends were dropped and not kept
    // for later.
    EXPECT_EQ(Names(), std::vector<std::string>{"back"});
}

TEST_F(TrackingManagerTest, ACheckAnsweringAfterItsManagerIsGoneIsIgnored) {
    TrackingManager* first = Make();
    // No frame has run yet, so the dependency check is still unanswered when its manager goes.
    Object::DestroyImmediate(first->gameObject());
    TrackingManager::trackers.clear();  // the tracker dies before its check answers
    Step();
    EXPECT_EQ(TrackingManager::Instance(), nullptr);
    // A late answer to the first check must not disturb the new manager, which runs a check of its
    // own and becomes ready as usual.
    TrackingManager* second = Make();
    Step();
    EXPECT_TRUE(second->analytics_init);
}
