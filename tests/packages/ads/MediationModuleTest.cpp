// The facade over the mediation module, its views and the ad-mediation stand-in.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/services/AttributionSdk.h"
#include "packages/ads/mediation/AdsCallShow.h"
#include "packages/ads/mediation/ExtensionMediationModule.h"
#include "packages/ads/mediation/MediationModule.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/packages/ads/AdsTestSupport.h"

using namespace engine;
using namespace Vantor::Ads;
using Ostrel::Core::EventManager;

namespace {
// Stands where the game manager listens: forwards every paid impression to attribution.
struct RevenueListener {
    std::vector<AdsType> types;
    std::vector<std::string> units;
    std::vector<std::size_t> eventsBefore;  // analytics events already sent when the record arrived
    // The facade reuses one record for all impressions, so the fields are copied out instead of
    // keeping the reference.
    void OnAdsRevPaid(AdsRevPaidEvent& e) {
        types.push_back(e.adsType);
        units.push_back(e.adUnitId);
        eventsBefore.push_back(AnalyticsSdk::events().size());
        // The format's name travels as the placement id, which is why a test later expects
        // "Rewarded" there.
        AttributionSdk::TrackAdRevenue({AttributionSdk::kAdRevenueSourceMediation, "USD", e.info.revenue, e.adUnitId,
                                        AttributionSdk::kAdRevenueSourceMediation, ToString(e.adsType)});
    }
};

class MediationModuleTest : public adstest::AdsTest {
protected:
    // The event bus is shared by all tests, and listeners here are local variables of a test.
    // Clearing it before and after keeps a finished test's listener from being called.
    MediationModuleTest() { EventManager::Instance().RemoveAllListener(); }
    ~MediationModuleTest() override { EventManager::Instance().RemoveAllListener(); }

    // Started SDK, app-open loaded, in-game formats loaded.
    AdManager* Ready() {
        // Two waits are needed because the loads come in two rounds: the app-open load follows the
        // SDK's start, and the other formats load only after InitAdsInGame. Each wait of 1.2 s
        // covers the load time of 1 s. The false argument means that no banner is shown.
        AdManager* m = MakeAds();
        RunFor(1.2);
        m->InitAdsInGame(false);
        RunFor(1.2);
        return m;
    }
    // Gives null when the facade runs with another kind of module.
    MediationModule* Module(AdManager* m) { return dynamic_cast<MediationModule*>(m->adsModule()); }
};
}  // namespace

TEST_F(MediationModuleTest, SdkStartLoadsTheAppOpenAdvertisementTheLoadingSceneWaitsFor) {
    // Test advertisements are switched on so that the mediation debugger opens with the SDK, which
    // is checked one frame later.
    AdManager* m = MakeAds([](AdManager& a) { a.adsConfig.isTestAds = true; });
    EXPECT_FALSE(m->IsLoaded(AdsType::AppOpen));
    EXPECT_EQ(Module(m)->GetAdView(AdsType::AppOpen), nullptr);  // views come with the SDK's start
    Step();
    EXPECT_TRUE(AdMediationSdk::mediationDebuggerShown());
    ASSERT_NE(Module(m)->GetAdView(AdsType::AppOpen), nullptr);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"AdsAOA_CallLoad"});
    // Just past the load time of 1 s, so the answer has arrived.
    RunFor(1.1);
    EXPECT_TRUE(m->IsLoaded(AdsType::AppOpen));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"AdsAOA_CallLoad", "AdsAOA_LoadDone"}));
    m->ShowAdsOpenFirt();
    EXPECT_TRUE(AdMediationSdk::fullscreen().showing);
    EXPECT_FALSE(m->isShowingAds);  // the app-open view leaves the flag alone
    RunFor(5.2);
    EXPECT_TRUE(HasEvent("AdsAOA_Displayed"));
    EXPECT_TRUE(HasEvent("AdsAOA_Closed"));
}

TEST_F(MediationModuleTest, LoadIntervalIsTheWholeSecondsOfTheAnswer) {
    AdMediationSdk::ScriptLoad(AdFormat::AppOpen, false, 2.9);
    MakeAds();
    Step();
    // Two clocks are involved. The interval is measured on the wall clock, which has to be moved
    // by hand, while the scripted answer arrives as frames run. The measured 2.9 s is cut to "2",
    // not rounded to 3.
    WallClock::Advance(2.9);
    RunFor(3);
    const AnalyticsEvent* e = LastEvent("AdsAOA_LoadFailded");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->parameters, std::vector<AnalyticsParameter>{AnalyticsParameter("load_interval", "2")});
}

TEST_F(MediationModuleTest, RewardedFlowRunsCallbacksInOrderAndRestartsTheClocks) {
    AdManager* m = Ready();
    ASSERT_TRUE(m->IsLoaded(AdsType::Rewarded));
    // Drops the events of the start-up loads, so the comparisons below begin with the show
    // request.
    AnalyticsSdk::Reset();
    RevenueListener listener;
    EventManager::Instance().AddListener<AdsRevPaidEvent>(&listener, &RevenueListener::OnAdsRevPaid);
    std::vector<std::string> order;
    Time::SetTimeScale(0);  // the reward panel pauses the game
    const auto before = m->lastTimeShowReward;
    // Records the state of the flag at the moment the reward runs, which tells a reward given
    // during the show from one given after closing.
    m->ShowRewardedVideo([&] { order.push_back(m->isShowingAds ? "reward while showing" : "reward after close"); }, nullptr,
                         "watch_ads_pet_Dog");
    EXPECT_TRUE(m->isShowingAds);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"AdsReward_CallShow", "AdsReward_PassedLogic"}));
    EXPECT_EQ(LastEvent("AdsReward_CallShow")->parameters[0], AnalyticsParameter("placement", "watch_ads_pet_Dog"));
    // Moved before the advertisement ends, so a clock restarted at closing equals the new time and
    // differs from the value saved above.
    WallClock::Advance(5);
    RunFor(5.1);
    EXPECT_EQ(order, std::vector<std::string>{"reward while showing"});
    EXPECT_FALSE(m->isShowingAds);
    EXPECT_EQ(m->lastTimeShowReward, WallClock::Now());
    EXPECT_EQ(m->lastTimeShowOpen, WallClock::Now());
    EXPECT_NE(m->lastTimeShowReward, before);
    // The load check then asks for the next rewarded advertisement.
    std::vector<std::string> shown = EventNames();
    // Keeps at most four events, because the reload adds more after them. Taking the smaller size
    // matters: a plain resize to 4 would pad a shorter list with empty names.
    shown.resize(std::min<std::size_t>(shown.size(), 4));
    EXPECT_EQ(shown, (std::vector<std::string>{"AdsReward_CallShow", "AdsReward_PassedLogic", "AdsReward_Displayed",
                                               "custom_ad_impression"}));
    EXPECT_EQ(listener.types, std::vector<AdsType>{AdsType::Rewarded});
    EXPECT_EQ(listener.units, std::vector<std::string>{"reward-unit"});
    // Three events were already out when the record arrived: call show, passed logic and
    // displayed. The impression event is the fourth.
    EXPECT_EQ(listener.eventsBefore, std::vector<std::size_t>{3});  // the bus record comes before the analytics event
}

TEST_F(MediationModuleTest, SkippedRewardedNeverGrantsButStillRestartsTheClocks) {
    AdManager* m = Ready();
    // Scripts the next rewarded show to be closed early, without earning the reward.
    AdMediationSdk::ScriptShow(AdFormat::Rewarded, AdMediationSdk::ShowOutcome::Skipped);
    int rewards = 0;
    // Moves the time away from the one at start-up, so the last check cannot pass on an old stamp.
    WallClock::Advance(10);
    m->ShowRewardedVideo([&] { ++rewards; }, nullptr, "p");
    RunFor(5.2);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(m->isShowingAds);
    EXPECT_EQ(m->lastTimeShowReward, WallClock::Now());
}

TEST_F(MediationModuleTest, InterstitialClosingRunsItsCallbackAndRestartsTheClocks) {
    AdManager* m = Ready();
    int closed = 0;
    m->Show(AdsType::Interstitial, [&] { ++closed; }, "break");
    // The flag goes up with the request itself, before any frame has run.
    EXPECT_TRUE(m->isShowingAds);
    RunFor(5.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(m->isShowingAds);
    EXPECT_EQ(m->lastTimeShowInter, WallClock::Now());
    EXPECT_TRUE(HasEvent("AdsInter_Display"));
    EXPECT_TRUE(HasEvent("AdsInter_PassedLogic"));
}

TEST_F(MediationModuleTest, InterstitialCloseRunsTheCallbackFirstThenRestartsTheClocks) {
    // The plain request and the rewarded request that falls back to an interstitial (no rewarded
    // advertisement ready) while the interstitial is faked and capped.
    struct Case {
        const char* name;
        bool viaReward;
    };
    const Case cases[] = {{"interstitial", false}, {"rewarded falling back", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first rewarded load fails after 0.5 s, inside the wait below, so no rewarded
        // advertisement is ready when the show is asked for.
        AdMediationSdk::ScriptLoad(AdFormat::Rewarded, false, 0.5);
        AdMediationSdk::ScriptLoad(AdFormat::Rewarded, false, 1000);  // and the retry never answers
        AdManager* m = MakeAds([](AdManager& a) {
            a.adsConfig.interAdsIntervalTime = 5;
            a.adsConfig.interAfterRewardTime = 30;
        });
        RunFor(1.2);
        m->InitAdsInGame(false);
        RunFor(1.2);
        ASSERT_FALSE(m->IsLoaded(AdsType::Rewarded));
        ASSERT_TRUE(m->IsLoaded(AdsType::Interstitial));
        m->ReseLastShowIntervalInterFromReward();
        const auto rewardClock = m->lastTimeShowReward;
        // 31 s is past both the interval of 5 and the pause of 30, so the plain request is
        // allowed. The fallback row later goes back by 30 s, which leaves 1 s, inside both limits,
        // and must be shown all the same.
        WallClock::Advance(31);
        if (c.viaReward) m->OnFake(false, true, false, false);
        int calls = 0;
        bool showingInCallback = false;
        // Both flags start at the value that fails the test, so a callback that did not run cannot
        // pass for a correct one.
        bool clocksMovedBeforeCallback = true;
        auto before = m->lastTimeShowInter;
        // Reads the facade's state from inside the callback, which is the only moment when the
        // order of callback and clock restart can be seen.
        AdsCallback callback = [&] {
            ++calls;
            showingInCallback = m->isShowingAds;
            clocksMovedBeforeCallback = m->lastTimeShowInter != before;
        };
        if (c.viaReward) {
            WallClock::Advance(-30);  // back inside both intervals
            before = m->lastTimeShowInter;
            m->ShowRewardedVideo(callback, nullptr, "watch_ads_pet_Dog");
            // The rewarded format's own passed-logic event is absent in the fallback; the show is
            // reported under the interstitial's events, with the placement handed on.
            EXPECT_FALSE(HasEvent("AdsReward_PassedLogic"));
        } else {
            m->Show(AdsType::Interstitial, callback, "break");
        }
        EXPECT_TRUE(m->isShowingAds);
        EXPECT_EQ(LastEvent("AdsInter_CallShow")->parameters[0].value,
                  AnalyticsParameter::Value(std::string(c.viaReward ? "watch_ads_pet_Dog" : "break")));
        WallClock::Advance(5);
        RunFor(5.2);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(showingInCallback);
        EXPECT_FALSE(clocksMovedBeforeCallback);
        EXPECT_FALSE(m->isShowingAds);
        EXPECT_EQ(m->lastTimeShowInter, WallClock::Now());
        EXPECT_EQ(m->lastTimeShowOpen, WallClock::Now());
        // An interstitial restarts the interstitial and app-open clocks but leaves the reward
        // clock alone, even when it carried a reward.
        EXPECT_EQ(m->lastTimeShowReward, rewardClock);
        Object::DestroyImmediate(m->gameObject());
        // The reset also wipes the show time and the country set by the fixture, so both are set
        // again for the next row.
        testsupport::StandIns::ResetAll();
        AdMediationSdk::settings().showSeconds = 5;
        DeviceInfo::SetCountryCode("US");
    }
}

TEST_F(MediationModuleTest, ACallbackThatAsksForTheNextAdvertisementRunsSafely) {
    // A reward or close action may request another advertisement at once; that request replaces
    // the view's stored action while the old one is still running.
    struct Case {
        const char* name;
        AdsType first;
        AdsType next;
    };
    const Case cases[] = {
        {"reward action shows the next rewarded", AdsType::Rewarded, AdsType::Rewarded},
        {"close action shows the next interstitial", AdsType::Interstitial, AdsType::Interstitial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdManager* m = Ready();
        const std::string placement(64, 'p');  // kept by the action, so it lives on the heap
        int first = 0, next = 0;
        // The placement is captured by value and so belongs to the action itself. The inner
        // request replaces the stored action while this one is running; if the view ran the stored
        // copy in place, that replacement would free the captured string.
        AdsCallback action = [&first, &next, m, placement, c] {
            ++first;
            if (c.next == AdsType::Rewarded)
                m->ShowRewardedVideo([&next] { ++next; }, nullptr, placement);
            else
                m->ShowInterNow(placement);
            // Read after the inner request, when the stored action has already been replaced. The
            // running action must still own its data here.
            EXPECT_EQ(placement, std::string(64, 'p'));
        };
        if (c.first == AdsType::Rewarded)
            m->ShowRewardedVideo(action, nullptr, "first");
        else
            m->Show(AdsType::Interstitial, action, "first");
        RunFor(5.2);  // the load check has the next one ready by now
        EXPECT_EQ(first, 1);
        // The second request found one ready, so it did replace the stored action.
        const std::vector<std::string> names = EventNames();
        const char* callShow = c.next == AdsType::Rewarded ? "AdsReward_CallShow" : "AdsInter_CallShow";
        // One event comes from the test's own request and one from the action.
        EXPECT_EQ(std::count(names.begin(), names.end(), callShow), 2);
        // Lets the second advertisement finish before its facade is destroyed.
        RunFor(5.5);
        Object::DestroyImmediate(m->gameObject());
        testsupport::StandIns::ResetAll();
        AdMediationSdk::settings().showSeconds = 5;
    }
}

TEST_F(MediationModuleTest, FailedDisplayDoesNotBlockLaterAppOpenAdvertisements) {
    struct Case {
        AdsType type;
        AdFormat format;
        const char* event;
    };
    const Case cases[] = {{AdsType::Interstitial, AdFormat::Interstitial, "AdsInter_DisplayFailed"},
                          {AdsType::Rewarded, AdFormat::Rewarded, "AdsReward_FailedToDisplay"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        AdManager* m = Ready();
        // The next show of this format is answered with a display failure instead of an
        // advertisement.
        AdMediationSdk::ScriptShow(c.format, AdMediationSdk::ShowOutcome::DisplayFailed);
        int called = 0;
        m->Show(c.type, [&] { ++called; }, "p");
        // The request raises the flag at once. The failure is reported only in the next frame and
        // has to lower it again.
        EXPECT_TRUE(m->isShowingAds);
        Step();
        EXPECT_TRUE(HasEvent(c.event));
        EXPECT_FALSE(m->isShowingAds);
        // A failed display grants nothing: neither the close action nor the reward may run.
        EXPECT_EQ(called, 0);
        ASSERT_TRUE(m->IsLoaded(AdsType::AppOpen));
        // A flag left up would hold back the app-open advertisement on resume, so the call-show
        // event proves that it is really down.
        m->OnApplicationPause(false);  // resume
        EXPECT_TRUE(HasEvent("AdsAOA_CallShow"));
        RunFor(5.2);
        Object::DestroyImmediate(m->gameObject());
        testsupport::StandIns::ResetAll();
        AdMediationSdk::settings().showSeconds = 5;
    }
}

TEST_F(MediationModuleTest, AFailedSecondShowLeavesTheFlagOfTheAdvertisementOnScreen) {
    AdManager* m = Ready();
    // The rewarded advertisement stays on the screen for 5 s, so the interstitial asked for next
    // meets a busy screen.
    m->Show(AdsType::Rewarded, nullptr, "first");
    Step();
    m->ShowInterNow("second");  // the interstitial view reports a display failure
    Step();
    EXPECT_TRUE(HasEvent("AdsInter_DisplayFailed"));
    // The interstitial's failure must not lower the flag, which still belongs to the rewarded
    // advertisement. It goes down only when that one closes.
    EXPECT_TRUE(m->isShowingAds);
    RunFor(5.2);
    EXPECT_FALSE(m->isShowingAds);
}

TEST_F(MediationModuleTest, EveryPaidImpressionReachesTheBusAnalyticsAndAttribution) {
    AdManager* m = Ready();
    RevenueListener listener;
    EventManager::Instance().AddListener<AdsRevPaidEvent>(&listener, &RevenueListener::OnAdsRevPaid);
    m->Show(AdsType::Banner, nullptr, "");
    m->Show(AdsType::MREC, nullptr, "hud");
    // Run to its end before the rewarded request, because the two full-screen formats cannot be up
    // together.
    m->Show(AdsType::Interstitial, nullptr, "break");
    RunFor(5.2);
    m->Show(AdsType::Rewarded, nullptr, "chest");
    RunFor(5.2);
    EXPECT_EQ(listener.types, (std::vector<AdsType>{AdsType::Banner, AdsType::MREC, AdsType::Interstitial, AdsType::Rewarded}));
    ASSERT_EQ(AttributionSdk::records().size(), 4u);
    // The rewarded impression comes last, so index 3 matches the last analytics event checked
    // below.
    const AdRevenueRecord& r = AttributionSdk::records()[3];
    EXPECT_EQ(r.placementId, "Rewarded");
    EXPECT_EQ(r.currency, "USD");
    EXPECT_EQ(r.adUnitId, "reward-unit");
    EXPECT_GT(r.revenue, 0);

    const AnalyticsEvent* e = LastEvent("custom_ad_impression");
    ASSERT_NE(e, nullptr);
    // Stops on a wrong count, since the lines below index the parameters 0 to 7 directly. Their
    // order is checked along with their names.
    ASSERT_EQ(e->parameters.size(), 8u);
    const std::vector<std::string> names{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                         "ad_creative", "country",   "value",        "currency"};
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(e->parameters[i].name, names[i]);
    EXPECT_EQ(e->parameters[0].value, AnalyticsParameter::Value(std::string(AdManager::kAdPlatform)));
    EXPECT_EQ(e->parameters[1].value, AnalyticsParameter::Value(std::string("local")));
    EXPECT_EQ(e->parameters[2].value, AnalyticsParameter::Value(std::string("reward-unit")));
    EXPECT_EQ(e->parameters[3].value, AnalyticsParameter::Value(std::string("REWARDED")));
    EXPECT_EQ(e->parameters[5].value, AnalyticsParameter::Value(std::string("US")));
    // The same amount must reach analytics and attribution, with no rounding between the two.
    EXPECT_EQ(e->parameters[6].value, AnalyticsParameter::Value(r.revenue));
    EXPECT_EQ(e->parameters[7].value, AnalyticsParameter::Value(std::string("USD")));
    EXPECT_EQ(m->adsRevPaidEvent.adUnitId, "reward-unit");  // the one reused record holds the last impression
}

TEST_F(MediationModuleTest, MissingUnitIdAndSdkKeyAreLoggedNotDereferenced) {
    AdManager* m = MakeAds([](AdManager& a) {
        // Covers both ways of lacking an id: no entry for the interstitial, and an empty entry for
        // the rewarded format.
        a.AndroidUnitId.erase(AdsType::Interstitial);
        a.AndroidUnitId[AdsType::Rewarded] = "";
    });
    RunFor(1.2);
    m->InitAdsInGame(true);
    EXPECT_TRUE(logs.Contains(LogType::Error, "no ad-unit id for Interstitial"));
    EXPECT_TRUE(logs.Contains(LogType::Error, "no ad-unit id for Rewarded"));
    EXPECT_EQ(Module(m)->GetAdView(AdsType::Interstitial), nullptr);
    EXPECT_FALSE(m->IsLoaded(AdsType::Interstitial));
    // Requests for formats without a view have to pass quietly, and so does destroying the facade
    // afterwards.
    m->ShowRewardedVideo([] {}, nullptr, "p");
    m->ShowInterstitialAds("p");
    m->Hide(AdsType::Interstitial);
    Object::DestroyImmediate(m->gameObject());

    // Takes the SDK back to its state before the start. Without it, the initialized check below
    // would still see the first facade's SDK.
    testsupport::StandIns::ResetAll();
    logs.Clear();
    // The key is the first entry of the extras. With none the SDK is not started, so the app-open
    // load that follows its start does not happen either.
    AdManager* keyless = MakeAds([](AdManager& a) { a.adsNetworkConfig.extras.clear(); });
    RunFor(1.2);
    EXPECT_TRUE(logs.Contains(LogType::Error, "no SDK key"));
    EXPECT_FALSE(AdMediationSdk::IsInitialized());
    EXPECT_FALSE(keyless->IsLoaded(AdsType::AppOpen));
}

TEST_F(MediationModuleTest, TheSdkKeyNeverReachesTheLog) {
    Ready();
    // Shows that the key did reach the SDK; without this, its absence from the log would prove
    // nothing.
    EXPECT_TRUE(AdMediationSdk::hasSdkKey());
    EXPECT_FALSE(logs.Contains("secret-sdk-key-123"));
}

TEST_F(MediationModuleTest, LoadingAFormatTwiceKeepsOneView) {
    AdManager* m = Ready();
    m->adsConfig.checkLoadAdsInterval = 1000;  // no reload behind the test's back
    IAdsView* first = Module(m)->GetAdView(AdsType::Interstitial);
    // The advertisement is loaded at this point, so the request is answered with a log line and
    // the view is left as it is.
    m->LoadAd(AdsType::Interstitial);
    EXPECT_EQ(Module(m)->GetAdView(AdsType::Interstitial), first);
    EXPECT_TRUE(logs.Contains("AdView Has+Interstitial"));
    // Uses up the loaded advertisement, so the next LoadAd has real work to do and must do it with
    // the same view.
    m->ShowInterNow("p");
    RunFor(5.2);
    logs.Clear();
    m->LoadAd(AdsType::Interstitial);
    EXPECT_TRUE(logs.Contains("AdView Null: Start Load Asd +Interstitial"));
    EXPECT_EQ(Module(m)->GetAdView(AdsType::Interstitial), first);
}

TEST_F(MediationModuleTest, ReloadThrottleOfAnUnansweredLoad) {
    AdMediationSdk::ScriptLoad(AdFormat::AppOpen, true, 1000);  // never answers in this test
    AdManager* m = MakeAds();
    Step();
    auto* view = dynamic_cast<AdsCallShow*>(Module(m)->GetAdView(AdsType::AppOpen));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->status, AsdStatus::Loading);
    // The throttle is 7 s: at 6.9 s a new load is still refused, and the further 0.1 s allows it.
    WallClock::Advance(6.9);
    EXPECT_FALSE(view->CanLoadAds());
    WallClock::Advance(0.1);
    // More than a query: once the wait is over, the call also puts the status from Loading back to
    // None.
    EXPECT_TRUE(view->CanLoadAds());
    EXPECT_EQ(view->status, AsdStatus::None);
}

TEST_F(MediationModuleTest, AppOpenInsideItsIntervalSendsNothing) {
    AdManager* m = MakeAds([](AdManager& a) {
        a.adsConfig.appOpenAdsInterval = 30;
        a.adsConfig.shouldShowAppOpen = true;
    });
    // The scripted load fails, so later requests find no app-open advertisement ready.
    AdMediationSdk::ScriptLoad(AdFormat::AppOpen, false);  // nothing ready
    Step(2);
    // Closing an interstitial also stamps the app-open clock, so the 30 s count from here.
    m->ReseLastShowIntervalInterFromInter();
    AnalyticsSdk::Reset();
    m->OnApplicationPause(false);
    EXPECT_TRUE(EventNames().empty());
    WallClock::Advance(30);
    m->OnApplicationPause(false);
    // Exactly 30 s is enough for the time check. With nothing loaded, the request ends after the
    // passed-logic event and no call-show event follows.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"AdsAOA_PassedLogic"});
}

TEST_F(MediationModuleTest, BannerSwitchOffCreatesNothingButShowStillAsks) {
    AdManager* m = MakeAds([](AdManager& a) { a.adsConfig.shouldShowBanner = false; });
    m->InitAdsInGame(true);
    // The module's view exists even with the switch off. What is missing is the banner inside the
    // SDK, so the show request ends in the SDK's warning.
    EXPECT_NE(Module(m)->GetAdView(AdsType::Banner), nullptr);
    EXPECT_FALSE(HasEvent("AdsBanner_CallLoad"));
    EXPECT_TRUE(logs.Contains(LogType::Warning, "show for BANNER unit \"banner-unit\""));
    bool anyBanner = false;
    for (const auto& v : AdMediationSdk::adViews()) anyBanner |= v.format == AdFormat::Banner;
    EXPECT_FALSE(anyBanner);
}

TEST_F(MediationModuleTest, BannerIsCreatedWithItsSettingsAndMoves) {
    AdManager* m = MakeAds([](AdManager& a) {
        a.adsConfig.bannerPosition = BannerPosition::BottomCenter;
        a.adsConfig.isAdaptiveBanner = true;
        a.adsConfig.bannerBackgroundColor = Color(0, 0, 0, 1);
    });
    m->InitAdsInGame(true);
    RunFor(1.2);
    EXPECT_TRUE(m->IsLoaded(AdsType::Banner));
    EXPECT_EQ(AdMediationSdk::BannerExtraParameter("banner-unit", "adaptive_banner"), "true");
    AdViewState banner;
    // Copies the banner's state as it is now; the later checks read the SDK's list again to see
    // the changes.
    for (const auto& v : AdMediationSdk::adViews())
        if (v.format == AdFormat::Banner) banner = v;
    EXPECT_TRUE(banner.visible);
    EXPECT_EQ(banner.background.a, 1);
    // The y value is the top edge, so a banner 50 high at the bottom starts at the screen height
    // minus 50.
    EXPECT_FLOAT_EQ(banner.rect.y, static_cast<float>(DeviceInfo::screenHeight()) - 50);
    m->UpdatePositionBanner(BannerPosition::TopCenter);
    for (const auto& v : AdMediationSdk::adViews())
        if (v.format == AdFormat::Banner) {
            EXPECT_FLOAT_EQ(v.rect.y, 0);
        }
    // Faking the banner hides it but leaves it in the SDK's list, so its visibility is what gets
    // checked.
    m->OnFake(true, false, false, false);
    for (const auto& v : AdMediationSdk::adViews())
        if (v.format == AdFormat::Banner) {
            EXPECT_FALSE(v.visible);
        }
    EXPECT_TRUE(HasEvent("AdsBanner_LoadDone"));
}

TEST_F(MediationModuleTest, MRecPlacementAndNeverLoaded) {
    DeviceInfo::SetScreenSize(1080, 1920);
    DeviceInfo::SetScreenDensity(3);
    struct Case {
        MRECPos pos;
        bool created;
        float x, y;  // pixels
    };
    // At density 3 the 300 by 250 rectangle measures 900 by 750 pixels. Bottom right gives 1080 -
    // 900 = 180 and 1920 - 750 = 1170. The first row centres it on three quarters of the width,
    // 810 - 450 = 360, and on half the height, 960 - 375 = 585. The cast value 13 creates no SDK
    // view.
    const Case cases[] = {
        {MRECPos::CenterCenterRigh, true, 810 - 450, 960 - 375},
        {MRECPos::BottomRight, true, 180, 1170},
        {static_cast<MRECPos>(13), false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pos));
        testsupport::StandIns::ResetAll();
        // The reset wipes the screen values as well, so each row sets them again before the facade
        // is made.
        DeviceInfo::SetScreenSize(1080, 1920);
        DeviceInfo::SetScreenDensity(3);
        AdManager* m = MakeAds([&](AdManager& a) { a.adsConfig.mrecPosition = c.pos; });
        m->LoadAd(AdsType::MREC);
        bool found = false;
        for (const auto& v : AdMediationSdk::adViews()) {
            if (v.format != AdFormat::MREC) continue;
            found = true;
            EXPECT_NEAR(v.rect.x, c.x, 0.01);
            EXPECT_NEAR(v.rect.y, c.y, 0.01);
        }
        EXPECT_EQ(found, c.created);
        EXPECT_FALSE(m->IsLoaded(AdsType::MREC));
        Object::DestroyImmediate(m->gameObject());
    }
}

TEST_F(MediationModuleTest, CustomPositionsInDensityIndependentUnits) {
    DeviceInfo::SetScreenSize(1080, 1920);
    struct Case {
        MRECPos pos;
        float density;
        float x, y;
    };
    // At density 3 the screen measures 360 by 640 units. Bottom right gives 360 - 300 = 60 and 640
    // - 250 = 390, and the centre gives 30 and 195. TopCenterCenter puts the middle on a quarter
    // of the height, 160 - 125 = 35. An unknown position falls back to the origin.
    const Case cases[] = {
        {MRECPos::BottomRight, 3, 60, 390},
        {MRECPos::Centered, 3, 30, 195},
        {MRECPos::TopCenterCenter, 3, 30, 160 - 125},
        {MRECPos::TopLeft, 3, 0, 0},
        {static_cast<MRECPos>(42), 3, 0, 0},
        {MRECPos::BottomRight, 0, 780, 1670},  // a density of 0 reads as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pos));
        DeviceInfo::SetScreenDensity(c.density);
        Vector2 p = ExtensionMediationModule::GetPositionBannerExtra(c.pos, {300, 250});
        // Dividing by a density of 0 would give infinity, so the result must be finite before the
        // exact values mean anything.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
    EXPECT_TRUE(logs.Contains(LogType::Error, "screen density is not positive"));
}

TEST_F(MediationModuleTest, LoadingTheBannerAgainDoesNotDoubleItsRevenue) {
    AdManager* m = MakeAds();
    RevenueListener listener;
    EventManager::Instance().AddListener<AdsRevPaidEvent>(&listener, &RevenueListener::OnAdsRevPaid);
    m->LoadAd(AdsType::Banner);
    // If the second load registered the view's revenue handler again, the single impression below
    // would be recorded twice.
    m->LoadAd(AdsType::Banner);  // not loaded yet: the view loads again
    RunFor(1.2);
    m->Show(AdsType::Banner, nullptr, "");
    Step(2);
    EXPECT_EQ(listener.types, std::vector<AdsType>{AdsType::Banner});
}

// An interstitial asked for while the app-open advertisement is up fails to display; the flag must
// not stay set for the app-open advertisement, which never clears it, so the next resume shows one.
TEST_F(MediationModuleTest, AFailedDisplayDuringAnAppOpenAdvertisementLeavesTheFlagClear) {
    AdManager* m = Ready();
    ASSERT_TRUE(m->IsLoaded(AdsType::AppOpen));
    // The app-open view does not raise the showing flag, so it is still down when the interstitial
    // is asked for.
    m->ShowAdsOpenFirt();
    ASSERT_TRUE(AdMediationSdk::fullscreen().showing);
    ASSERT_EQ(AdMediationSdk::fullscreen().format, AdFormat::AppOpen);
    m->ShowInterNow("during");
    // The display failure is reported in this frame.
    Step();
    EXPECT_TRUE(HasEvent("AdsInter_DisplayFailed"));
    EXPECT_FALSE(m->isShowingAds);
    RunFor(5.2);  // the app-open advertisement closes, and the next one loads
    ASSERT_FALSE(AdMediationSdk::fullscreen().showing);
    // Leaves time for the load of 1 s, so that a new app-open advertisement is ready for the
    // resume.
    RunFor(2);
    ASSERT_TRUE(m->IsLoaded(AdsType::AppOpen));
    // Counts afresh on each call. The first app-open show already sent one such event, so the test
    // compares a difference and not a total.
    auto shows = [this] {
        const auto names = EventNames();
        return std::count(names.begin(), names.end(), std::string("AdsAOA_CallShow"));
    };
    const auto shownBefore = shows();
    m->OnApplicationPause(false);  // resume
    EXPECT_EQ(shows(), shownBefore + 1);
    EXPECT_TRUE(AdMediationSdk::fullscreen().showing);
    // Lets the advertisement close before the test ends.
    RunFor(5.2);
}

// The medium rectangle's view exists with an empty id: its load does nothing, its show still asks.
TEST_F(MediationModuleTest, AnEmptyMediumRectangleIdStillMakesItsView) {
    AdManager* m = MakeAds([](AdManager& a) {
        a.adsConfig.shouldShowMREC = true;
        // Both ids are emptied to set the two formats side by side: the medium rectangle gets its
        // view, the banner does not.
        a.AndroidUnitId[AdsType::MREC] = "";
        a.AndroidUnitId[AdsType::Banner] = "";
    });
    RunFor(1.2);
    m->LoadAd(AdsType::MREC);
    m->LoadAd(AdsType::Banner);
    ASSERT_NE(Module(m)->GetAdView(AdsType::MREC), nullptr);
    EXPECT_EQ(Module(m)->GetAdView(AdsType::Banner), nullptr) << "other formats still refuse an empty id";
    // The load stops before it reports anything, so the empty id does not show up as a load
    // request.
    EXPECT_FALSE(HasEvent("AdsMREC_CallLoad"));
    // The show request, in contrast, is still reported to analytics, although nothing was loaded.
    m->Show(AdsType::MREC, nullptr, "shop");
    const AnalyticsEvent* e = LastEvent("AdsMREC_CallShow");
    ASSERT_NE(e, nullptr);
}
