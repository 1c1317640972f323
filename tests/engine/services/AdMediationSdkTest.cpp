/*
 * Checks the ad SDK's load, show and banner life cycles, with fill, failure and show outcome set
 * through settings or scripts. Record subscribes to a format and writes its callbacks into one
 * list, so a test can compare which callbacks came and in what order. Answers arrive on later
 * frames, so the tests call the SDK first and then move time on with Step or RunFor. A full-screen
 * show also holds the app, and the show tests check that the hold is let go on the ways out they
 * cover.
 */
#include "engine/services/AdMediationSdk.h"

#include <string>
#include <vector>

#include "tests/engine/services/StandIns.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {
class AdMediationSdkTest : public EngineTest {
protected:
    // Fixed timings that the tests build on: a load is ready within RunFor(1.1), and a show is
    // still up after one frame but over after 3 s.
    AdMediationSdkTest() {
        AdMediationSdk::settings().loadLatencySeconds = 1.0;
        AdMediationSdk::settings().showSeconds = 3.0;
    }
    // The callbacks capture this fixture, so they are removed before it goes away.
    ~AdMediationSdkTest() override {
        for (int t : tokens) AdMediationSdk::Unsubscribe(t);
    }
    // Records every callback of `format` as "<name>:<unit>".
    void Record(AdFormat format) {
        AdCallbacks c;
        c.onLoaded = [this](const std::string& u, const AdInfo&) { calls.push_back("loaded:" + u); };
        c.onLoadFailed = [this](const std::string& u, const AdErrorInfo& e) {
            calls.push_back("loadFailed:" + u);
            // Kept so that a test can check the error code, which the text entries do not carry.
            lastError = e;
        };
        c.onDisplayed = [this](const std::string& u, const AdInfo&) { calls.push_back("displayed:" + u); };
        c.onDisplayFailed = [this](const std::string& u, const AdErrorInfo&, const AdInfo&) { calls.push_back("displayFailed:" + u); };
        c.onClicked = [this](const std::string& u, const AdInfo&) { calls.push_back("clicked:" + u); };
        c.onHidden = [this](const std::string& u, const AdInfo&) { calls.push_back("hidden:" + u); };
        c.onRewardReceived = [this](const std::string& u, const AdInfo&) { calls.push_back("reward:" + u); };
        c.onRevenuePaid = [this](const std::string& u, const AdInfo& i) {
            calls.push_back("revenue:" + u);
            // The whole info is kept as well, because the revenue checks need the placement and
            // the amount.
            revenue.push_back(i);
        };
        tokens.push_back(AdMediationSdk::Subscribe(format, std::move(c)));
    }
    // Brings a unit to the ready state, then empties the list so that a test compares only what
    // follows. A failed ASSERT here leaves just this helper, not the calling test.
    void LoadReady(AdFormat f, const std::string& unit) {
        AdMediationSdk::LoadAd(f, unit);
        RunFor(1.1);
        ASSERT_TRUE(AdMediationSdk::IsAdReady(f, unit));
        calls.clear();
    }

    // A member is destroyed after the destructor body has run, so the unsubscribing above still
    // happens while this object exists.
    testsupport::StandIns standIns;
    std::vector<int> tokens;
    std::vector<std::string> calls;
    std::vector<AdInfo> revenue;
    AdErrorInfo lastError;
};
}  // namespace

TEST_F(AdMediationSdkTest, StartAnswersOnALaterFrameWithTheDeviceCountry) {
    // Given in lower case on purpose, as the configuration must report it in upper case.
    DeviceInfo::SetCountryCode("de");
    std::string country = "unset";
    tokens.push_back(AdMediationSdk::SubscribeInitialized([&](const AdSdkConfiguration& c) { country = c.countryCode; }));
    AdMediationSdk::SetSdkKey("key");
    AdMediationSdk::InitializeSdk();
    EXPECT_FALSE(AdMediationSdk::IsInitialized());
    EXPECT_EQ(country, "unset");
    Step();
    EXPECT_TRUE(AdMediationSdk::IsInitialized());
    EXPECT_EQ(country, "DE");

    // A module made after the start still hears that the SDK runs.
    bool late = false;
    tokens.push_back(AdMediationSdk::SubscribeInitialized([&](const AdSdkConfiguration&) { late = true; }));
    // The repeated call makes the SDK answer again, which is how a late subscriber gets its
    // callback.
    AdMediationSdk::InitializeSdk();
    Step();
    EXPECT_TRUE(late);
}

TEST_F(AdMediationSdkTest, LoadAnswersAfterItsLatencyWithFillOrFailure) {
    struct Case {
        const char* name;
        double fillRate;
        bool offline;
        bool scriptedFill;
        bool useScript;
        const char* expected;
        // 0 marks a case that expects no error, and the check of the code is skipped for it.
        int errorCode;
    };
    const Case cases[] = {
        {"filled", 1.0, false, true, false, "loaded:u", 0},
        {"no fill", 0.0, false, true, false, "loadFailed:u", 204},
        {"scripted failure", 1.0, false, false, true, "loadFailed:u", 204},
        {"scripted fill beats the rate", 0.0, false, true, true, "loaded:u", 0},
        {"offline", 1.0, true, true, false, "loadFailed:u", -1009},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts over and subscribes anew. The settings are written after the reset, so
        // the outcome does not depend on what the reset leaves in them.
        testsupport::StandIns::ResetAll();
        tokens.clear();
        calls.clear();
        Record(AdFormat::Interstitial);
        AdMediationSdk::settings().loadLatencySeconds = 2.0;
        AdMediationSdk::settings().fillRate = c.fillRate;
        NetworkReachability::SetForcedOffline(c.offline);
        // A scripted answer beats the fill rate in both directions: a scripted failure fails at
        // rate 1, and a scripted fill loads at rate 0.
        if (c.useScript) AdMediationSdk::ScriptLoad(AdFormat::Interstitial, c.scriptedFill);
        AdMediationSdk::LoadAd(AdFormat::Interstitial, "u");
        AdMediationSdk::LoadAd(AdFormat::Interstitial, "u");  // a load in flight is not repeated
        // 1.9 s is just short of the 2 s latency, and the further 0.2 s crosses it.
        RunFor(1.9);
        EXPECT_TRUE(calls.empty());
        RunFor(0.2);
        EXPECT_EQ(calls, std::vector<std::string>{c.expected});
        EXPECT_EQ(AdMediationSdk::IsAdReady(AdFormat::Interstitial, "u"), std::string(c.expected) == "loaded:u");
        if (c.errorCode) {
            EXPECT_EQ(lastError.code, c.errorCode);
        }
        // LoadAd was called twice but counts as one request, since the first was still under way.
        EXPECT_EQ(AdMediationSdk::loadRequests(AdFormat::Interstitial), 1);
    }
}

TEST_F(AdMediationSdkTest, RewardedShowRunsItsCallbacksInOrderWhilePaused) {
    Record(AdFormat::Rewarded);
    LoadReady(AdFormat::Rewarded, "r");
    // With the time scale at 0 the show still has to run its course, so the ad must count real
    // time.
    Time::SetTimeScale(0);
    AdMediationSdk::ShowAd(AdFormat::Rewarded, "r", "shop");
    EXPECT_FALSE(AdMediationSdk::IsAdReady(AdFormat::Rewarded, "r"));  // one show per load
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"displayed:r", "revenue:r"}));
    FullscreenAdState st = AdMediationSdk::fullscreen();
    EXPECT_TRUE(st.showing);
    EXPECT_EQ(st.format, AdFormat::Rewarded);
    EXPECT_EQ(st.placement, "shop");
    // One frame of 1/60 s has passed, which leaves about 2.98 s of the 3.
    EXPECT_NEAR(st.secondsLeft, 3.0 - 1.0 / 60, 0.02);
    EXPECT_TRUE(app.held());  // the game stands still under it
    RunFor(3.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"displayed:r", "revenue:r", "reward:r", "hidden:r"}));
    EXPECT_FALSE(AdMediationSdk::fullscreen().showing);
    EXPECT_FALSE(app.held());
    // One show pays exactly once, and the record carries the placement given to ShowAd.
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].adUnitIdentifier, "r");
    EXPECT_EQ(revenue[0].adFormat, "REWARDED");
    EXPECT_EQ(revenue[0].placement, "shop");
    EXPECT_GT(revenue[0].revenue, 0);
}

TEST_F(AdMediationSdkTest, ScriptedShowOutcomes) {
    struct Case {
        const char* name;
        bool load;
        bool script;
        AdMediationSdk::ShowOutcome outcome;
        // The complete list in order, so an extra callback fails the case just as a missing one
        // does.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"skipped: no reward", true, true, AdMediationSdk::ShowOutcome::Skipped, {"displayed:r", "revenue:r", "hidden:r"}},
        {"display failure", true, true, AdMediationSdk::ShowOutcome::DisplayFailed, {"displayFailed:r"}},
        {"nothing loaded", false, false, AdMediationSdk::ShowOutcome::Completed, {"displayFailed:r"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::StandIns::ResetAll();
        tokens.clear();
        calls.clear();
        Record(AdFormat::Rewarded);
        // Set again after the reset. LoadReady also needs the latency that the reset leaves to be
        // under 1.1 s.
        AdMediationSdk::settings().showSeconds = 3.0;
        if (c.load) LoadReady(AdFormat::Rewarded, "r");
        // Scripted before ShowAd, as the outcome has to be in place when the show starts. The last
        // case sets no script, so its outcome value is not used.
        if (c.script) AdMediationSdk::ScriptShow(AdFormat::Rewarded, c.outcome);
        AdMediationSdk::ShowAd(AdFormat::Rewarded, "r");
        // Half a second longer than a full show, so the closing callbacks are in by then.
        RunFor(3.5);
        EXPECT_EQ(calls, c.expected);
        EXPECT_FALSE(AdMediationSdk::fullscreen().showing);
        EXPECT_FALSE(app.held());
    }
}

TEST_F(AdMediationSdkTest, ASecondFullScreenShowFailsWhileOneIsUp) {
    Record(AdFormat::Interstitial);
    Record(AdFormat::AppOpen);
    LoadReady(AdFormat::Interstitial, "i");
    // LoadReady empties the shared list, so the loaded entries of both formats are gone before the
    // shows begin.
    LoadReady(AdFormat::AppOpen, "a");
    AdMediationSdk::ShowAd(AdFormat::Interstitial, "i");
    Step();
    // The two formats share one full-screen slot, so the second show is refused while the first is
    // up.
    AdMediationSdk::ShowAd(AdFormat::AppOpen, "a");
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"displayed:i", "revenue:i", "displayFailed:a"}));
    EXPECT_TRUE(AdMediationSdk::IsAdReady(AdFormat::AppOpen, "a"));  // a refused show keeps its creative
    RunFor(3.0);
    EXPECT_FALSE(app.held()) << "the refused show must not keep the game held";
}

TEST_F(AdMediationSdkTest, BannerAndMRecPlacementInPixels) {
    DeviceInfo::SetScreenSize(1080, 1920);
    DeviceInfo::SetScreenDensity(3);
    Record(AdFormat::Banner);
    AdMediationSdk::CreateBanner("b", AdViewPosition::BottomCenter);
    AdMediationSdk::CreateMRec("m", 30, 195);
    // Returns a copy of the state at that moment. The rect taken next therefore does not follow
    // later changes, and the test has to call find again.
    auto find = [](const std::string& unit) {
        for (const auto& v : AdMediationSdk::adViews())
            if (v.adUnit == unit) return v;
        return AdViewState{};
    };
    Rect b = find("b").rect;
    // At density 3 the banner is 960 by 150 pixels. Centred on a width of 1080 it starts at (1080
    // - 960) / 2 = 60, and its top lies 150 above the bottom edge.
    EXPECT_FLOAT_EQ(b.x, 540 - 480);
    EXPECT_FLOAT_EQ(b.y, 1920 - 150);
    EXPECT_FLOAT_EQ(b.width, 960);
    AdMediationSdk::SetBannerExtraParameter("b", "adaptive_banner", "true");
    // The adaptive parameter takes effect on the existing banner and stretches it to the full
    // screen width.
    EXPECT_FLOAT_EQ(find("b").rect.width, 1080);
    EXPECT_EQ(AdMediationSdk::BannerExtraParameter("b", "adaptive_banner"), "true");
    Rect m = find("m").rect;
    // A position given to CreateMRec is scaled by the density: 30 * 3 = 90 and 195 * 3 = 585.
    EXPECT_FLOAT_EQ(m.x, 90);
    EXPECT_FLOAT_EQ(m.y, 585);
    EXPECT_FLOAT_EQ(m.width, 900);
    AdMediationSdk::UpdateBannerPosition("b", AdViewPosition::TopRight);
    // The banner is still as wide as the screen, so even at the right edge it starts at 1080 -
    // 1080 = 0.
    EXPECT_FLOAT_EQ(find("b").rect.x, 0);
    EXPECT_FLOAT_EQ(find("b").rect.y, 0);
}

TEST_F(AdMediationSdkTest, BannerPaysAnImpressionEachTimeItBecomesVisibleLoaded) {
    Record(AdFormat::Banner);
    AdMediationSdk::CreateBanner("b", AdViewPosition::TopCenter);
    AdMediationSdk::ShowBanner("b");  // before the load: paid once it has loaded
    // No LoadAd is needed here, because creating the banner starts its load.
    RunFor(1.1);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded:b", "revenue:b"}));
    AdMediationSdk::ShowBanner("b");  // already visible: no new impression
    AdMediationSdk::HideBanner("b");
    // Only the change from hidden to visible pays again. That makes two payments in all: one when
    // the load finished and one here.
    AdMediationSdk::ShowBanner("b");
    AdMediationSdk::Click(AdFormat::Banner);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded:b", "revenue:b", "revenue:b", "clicked:b"}));
}

TEST_F(AdMediationSdkTest, ResetAndUnsubscribeDropPendingAnswers) {
    Record(AdFormat::Interstitial);
    AdMediationSdk::LoadAd(AdFormat::Interstitial, "i");
    AdMediationSdk::Reset();
    // Longer than the load latency, so an answer that survived the reset would have arrived by
    // now.
    RunFor(1.5);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(AdMediationSdk::IsAdReady(AdFormat::Interstitial, "i"));

    Record(AdFormat::Interstitial);
    AdMediationSdk::LoadAd(AdFormat::Interstitial, "i");
    // Removes only the listener. The load itself goes on, which is why the unit is ready below
    // although no callback was recorded.
    AdMediationSdk::Unsubscribe(tokens.back());
    RunFor(1.5);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(AdMediationSdk::IsAdReady(AdFormat::Interstitial, "i"));

    // A reset during a show drops its close, so it lets the game go itself.
    AdMediationSdk::ShowAd(AdFormat::Interstitial, "i");
    // The hold is in place as soon as ShowAd returns, without a frame in between.
    ASSERT_TRUE(app.held());
    AdMediationSdk::Reset();
    EXPECT_FALSE(app.held());
}
