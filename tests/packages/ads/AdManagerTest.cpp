// The facade's decisions, over a module that only records what it is asked.
#include <map>
#include <string>
#include <vector>

#include "tests/packages/ads/AdsTestSupport.h"

using namespace engine;
using namespace Vantor::Ads;

namespace {
// Writes each request as text, such as "ShowAds:Interstitial:p" for format and placement, so a
// test can compare a whole sequence of calls, order included. Init does nothing, which keeps any
// SDK out of these tests.
class FakeModule : public IAdsModule {
public:
    void Init(AdManager*, const AdsUnitIds&, const AdsUnitIds&, const std::vector<std::string>&) override {}
    // Counted apart from the recorded calls, so the load check that runs with the frames does not
    // disturb comparisons of the list.
    void Update() override { ++updates; }
    void UpdateBannerPosition() override { calls.push_back("UpdateBannerPosition"); }
    void UpdateMRECPosition() override { calls.push_back("UpdateMRECPosition"); }
    // Looking up a format that was not set inserts false, so every format reads as not loaded
    // until a test says otherwise.
    bool IsLoaded(AdsType t) override { return loaded[t]; }
    void LoadAd(AdsType t) override { calls.push_back(std::string("LoadAd:") + ToString(t)); }
    void ShowAds(AdsType t, AdsCallback cb, const std::string& placement) override {
        calls.push_back(std::string("ShowAds:") + ToString(t) + ":" + placement);
        // Kept and not run: the test decides when the advertisement ends by calling it.
        lastCallback = std::move(cb);
    }
    void Hide(AdsType t) override { calls.push_back(std::string("Hide:") + ToString(t)); }

    std::vector<std::string> calls;
    std::map<AdsType, bool> loaded;
    AdsCallback lastCallback;
    int updates = 0;
};

class AdManagerTest : public adstest::AdsTest {
protected:
    // MakeAds starts the facade with its configured module, and only then is that module swapped
    // for the fake, so nothing asked during start-up shows up in the recorded calls. The facade
    // owns the fake; the raw pointer is good only while that AdManager lives.
    AdManager* Make(float interval = 5, float afterReward = 30, float appOpen = 0) {
        AdManager* m = MakeAds([&](AdManager& a) {
            a.adsConfig.interAdsIntervalTime = interval;
            a.adsConfig.interAfterRewardTime = afterReward;
            a.adsConfig.appOpenAdsInterval = appOpen;
        });
        auto fake = std::make_unique<FakeModule>();
        module = fake.get();
        m->_adsModule = std::move(fake);
        return m;
    }
    // Clears the record first and then wants exactly one call, so an extra request counts as a
    // failure just as a missing one does.
    bool InterShown(AdManager* m) {
        module->calls.clear();
        m->ShowInterstitialAds("p");
        return module->calls == std::vector<std::string>{"ShowAds:Interstitial:p"};
    }
    FakeModule* module = nullptr;
};
}  // namespace

TEST_F(AdManagerTest, FirstRequestsOfEveryFormatPassRightAfterStartUp) {
    // With an hour on every interval, these requests can pass only if the intervals are not
    // counted from start-up.
    AdManager* m = Make(3600, 3600, 3600);
    EXPECT_TRUE(m->CheckTimeShowInter());
    EXPECT_TRUE(m->CheckTimeShowOpen());
    EXPECT_TRUE(InterShown(m));
}

TEST_F(AdManagerTest, InterstitialCappingOnTheWallClock) {
    struct Case {
        const char* name;
        bool fromReward;  // which advertisement closed last
        double secondsLater;
        bool shown;
    };
    // The bound is inclusive: 30 s after a reward with a pause of 30 passes, while 10 s does not.
    // After an interstitial the shorter interval counts, so 5 s is already enough there.
    const Case cases[] = {
        {"10 s after a reward, pause 30", true, 10, false},
        {"exactly 30 s after a reward", true, 30, true},
        {"31 s after a reward", true, 31, true},
        {"3 s after an interstitial, interval 5", false, 3, false},
        {"5 s after an interstitial", false, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdManager* m = Make(5, 30);
        // Stamps the current wall-clock time as the last closing; the advance below then becomes
        // the elapsed time.
        c.fromReward ? m->ReseLastShowIntervalInterFromReward() : m->ReseLastShowIntervalInterFromInter();
        WallClock::Advance(c.secondsLater);
        EXPECT_EQ(m->CheckTimeShowInter(), c.shown);
        EXPECT_EQ(InterShown(m), c.shown);
        // Each row makes its own AdManager, so the old one goes first. The module pointer dangles
        // from here until the next Make sets it again.
        Object::DestroyImmediate(m->gameObject());
    }
}

TEST_F(AdManagerTest, CappingKeepsCountingWhileTheGameIsPausedAndIgnoresGameTime) {
    // The interstitial needs 90 s and the app-open format 60 s. After the first 60 s only the
    // app-open format passes; the further 30 s bring the interstitial to exactly 90.
    AdManager* m = Make(90, 0, 60);
    m->ReseLastShowIntervalInterFromInter();
    Time::SetTimeScale(0);
    RunFor(120);  // frames and game time alone do not pass an interval
    EXPECT_FALSE(m->CheckTimeShowInter());
    EXPECT_FALSE(m->CheckTimeShowOpen());
    WallClock::Advance(60);  // the device clock runs on while paused
    Step();
    EXPECT_TRUE(m->CheckTimeShowOpen());
    EXPECT_FALSE(m->CheckTimeShowInter());
    WallClock::Advance(30);
    EXPECT_TRUE(InterShown(m));
}

TEST_F(AdManagerTest, SettingTheClockBackBlocksCappedFormats) {
    AdManager* m = Make(5, 5, 5);
    m->ReseLastShowIntervalInterFromReward();
    // Elapsed time becomes -3600 s, which is below the interval of 5, so both formats stay
    // blocked. The later step of 3605 s leaves a net 5 s, just enough.
    WallClock::Advance(-3600);
    EXPECT_FALSE(m->CheckTimeShowInter());
    EXPECT_FALSE(m->CheckTimeShowOpen());
    WallClock::Advance(3605);
    EXPECT_TRUE(m->CheckTimeShowInter());
}

TEST_F(AdManagerTest, FakeFlags) {
    AdManager* m = Make();
    // With a rewarded advertisement ready, the immediate reward below can come only from the fake
    // flag and not from the interstitial fallback.
    module->loaded[AdsType::Rewarded] = true;
    int rewards = 0;
    // The flags stand for banner, interstitial, app-open and rewarded, in that order. Of the four,
    // only the banner flag leads to a module call.
    m->OnFake(true, true, true, true);
    EXPECT_EQ(module->calls, std::vector<std::string>{"Hide:Banner"});
    module->calls.clear();
    m->ShowRewardedVideo([&] { ++rewards; }, [] { FAIL() << "skip is never called"; }, "shop");
    EXPECT_EQ(rewards, 1);  // at once, exactly once
    m->Show(AdsType::Banner, nullptr, "");
    m->Show(AdsType::Interstitial, nullptr, "x");
    m->Show(AdsType::AppOpen, nullptr, "");
    EXPECT_TRUE(module->calls.empty());
    m->Show(AdsType::MREC, nullptr, "m");  // no fake flag applies
    m->ShowInterNow("now");                // neither flag nor capping
    EXPECT_EQ(module->calls, (std::vector<std::string>{"ShowAds:MREC:m", "ShowAds:Interstitial:now"}));
    module->calls.clear();
    m->OnFake(false, false, false, false);
    EXPECT_TRUE(module->calls.empty());  // the banner is not shown again
}

TEST_F(AdManagerTest, EditorSwitchFakesEverythingAtStartUp) {
    // Set before Make, because the flags are derived while the facade starts. The switch is
    // static; the fixture's destructor turns it off again.
    AdManager::isEditor = true;
    AdManager* m = Make();
    EXPECT_TRUE(m->isFakeBanner && m->isFakeInter && m->isFakeOpenApp && m->isFakeReward);
}

TEST_F(AdManagerTest, RewardedFallsBackToAnUncappedInterstitialCarryingTheReward) {
    AdManager* m = Make(5, 30);
    // The interstitial is faked as well as capped, so the request below gets through only if the
    // fallback passes by both checks.
    m->OnFake(false, true, false, false);
    m->ReseLastShowIntervalInterFromReward();  // inside both intervals
    int rewards = 0;
    m->ShowRewardedVideo([&] { ++rewards; }, nullptr, "pet");
    EXPECT_EQ(module->calls.back(), "ShowAds:Interstitial:pet");
    ASSERT_TRUE(module->lastCallback);
    // Plays the part of the closing interstitial: the callback handed to the module is the one
    // that grants the reward.
    module->lastCallback();
    EXPECT_EQ(rewards, 1);
    module->loaded[AdsType::Rewarded] = true;
    m->ShowRewardedVideo([] {}, nullptr, "pet");
    EXPECT_EQ(module->calls.back(), "ShowAds:Rewarded:pet");
}

TEST_F(AdManagerTest, AppOpenOnResumeIsGatedBySwitchFakeAndShowingFlag) {
    AdManager* m = Make();
    struct Case {
        const char* name;
        bool showing, fake, on, shown;
    };
    const Case cases[] = {
        {"allowed", false, false, true, true},
        {"full-screen advertisement up", true, false, true, false},
        {"faked", false, true, true, false},
        {"switched off", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        module->calls.clear();
        // One AdManager serves all rows, so each row sets all three gates again and leaves nothing
        // over from the row before.
        m->IsShowingAds(c.showing);
        m->OnFake(false, false, c.fake, false);
        m->adsConfig.shouldShowAppOpen = c.on;
        // Pausing and then resuming must give exactly one app-open request with an empty
        // placement. The banner flag stays false above, so no Hide call gets into the comparison.
        app.SetPaused(true);
        app.SetPaused(false);
        EXPECT_EQ(module->calls == std::vector<std::string>{"ShowAds:AppOpen:"}, c.shown);
    }
}

TEST_F(AdManagerTest, LoadCheckRunsOnItsWallClockPeriod) {
    AdManager* m = Make();
    // A period of 0 updates the module on every frame, so three steps give three updates.
    m->adsConfig.checkLoadAdsInterval = 0;
    Step(3);
    EXPECT_EQ(module->updates, 3);
    m->adsConfig.checkLoadAdsInterval = 5;
    // The fake wall clock stands still during frames, so ten steps add nothing. After the advance
    // of 5 s the first step updates once and restarts the period, and the second step finds it not
    // yet over: 3 becomes 4.
    Step(10);
    EXPECT_EQ(module->updates, 3);
    WallClock::Advance(5);
    Step(2);
    EXPECT_EQ(module->updates, 4);
}

TEST_F(AdManagerTest, InGameStartAndPositions) {
    AdManager* m = Make();
    // The argument decides whether the banner is shown after the loads. The app-open format is not
    // loaded here.
    m->InitAdsInGame(true);
    EXPECT_EQ(module->calls, (std::vector<std::string>{"LoadAd:Banner", "LoadAd:Interstitial", "LoadAd:Rewarded", "LoadAd:MREC",
                                                       "ShowAds:Banner:"}));
    module->calls.clear();
    // The switch is read at the time of the call, so turning it off after start-up still drops the
    // medium rectangle from the next round of loads.
    m->adsConfig.shouldShowMREC = false;
    m->InitAdsInGame(false);
    EXPECT_EQ(module->calls, (std::vector<std::string>{"LoadAd:Banner", "LoadAd:Interstitial", "LoadAd:Rewarded"}));
    module->calls.clear();
    m->UpdatePositionBanner(BannerPosition::BottomCenter);
    m->UpdatePositionMREC(MRECPos::CenterCenterRigh);
    EXPECT_EQ(m->adsConfig.bannerPosition, BannerPosition::BottomCenter);
    EXPECT_EQ(m->adsConfig.mrecPosition, MRECPos::CenterCenterRigh);
    EXPECT_EQ(module->calls, (std::vector<std::string>{"UpdateBannerPosition", "UpdateMRECPosition"}));
}

TEST_F(AdManagerTest, SecondNetworkHasNoModuleAndNothingDereferencesIt) {
    // This choice leaves the facade with a null module, so each call below has to cope with that
    // on its own.
    AdManager* m = MakeAds([](AdManager& a) { a.adsNetworkConfig.adsModule = AdsModuleType::SecondNetwork; });
    EXPECT_EQ(m->adsModule(), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "no module"));
    int rewards = 0;
    m->InitAdsInGame(true);
    m->ShowInterstitialAds("x");
    m->ShowAdsOpenFirt();
    m->OnApplicationPause(false);
    EXPECT_FALSE(m->IsLoaded(AdsType::AppOpen));
    // A faked reward is granted by the facade itself, so it works even without a module.
    m->OnFake(true, false, false, true);
    m->ShowRewardedVideo([&] { ++rewards; }, nullptr, "x");
    EXPECT_EQ(rewards, 1);
    // Runs the facade's per-frame work against the missing module too.
    Step(2);
}
