#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/NetworkReachability.h"
#include "engine/services/RemoteConfigSdk.h"
#include "game/core/UI/LoadingScene.h"
#include "packages/ads/AdManager.h"
#include "packages/remoteconfig/RemoteConfigManager.h"
#include "packages/tracking/TrackingManager.h"
#include "tests/game/core/GameCoreFixture.h"

namespace {

using engine::GameObject;
using Ostrel::RemoteConfig::RemoteConfigManager;
using Vantor::Ads::AdManager;
using Vantor::Ads::AdsType;

// An ad network whose app-open advertisement is loaded when the test says so.
class FakeAdsModule : public Vantor::Ads::IAdsModule {
public:
    void Init(AdManager*, const Vantor::Ads::AdsUnitIds&, const Vantor::Ads::AdsUnitIds&,
              const std::vector<std::string>&) override {}
    void Update() override {}
    void UpdateBannerPosition() override {}
    void UpdateMRECPosition() override {}
    // Only the app-open kind can ever be ready here; banner, interstitial and rewarded requests
    // are recorded but never become loaded.
    bool IsLoaded(AdsType t) override { return t == AdsType::AppOpen && appOpenLoaded; }
    void LoadAd(AdsType t) override { loads.push_back(t); }
    // The callback is never called, so the sequence under test has to go on without word that the
    // advertisement closed. An app-open request counts only when one is loaded, a banner request
    // counts regardless.
    void ShowAds(AdsType t, Vantor::Ads::AdsCallback, const std::string&) override {
        if (t == AdsType::AppOpen && appOpenLoaded) ++appOpenShown;
        if (t == AdsType::Banner) ++bannerShown;
    }
    void Hide(AdsType) override {}

    bool appOpenLoaded = false;
    int appOpenShown = 0;
    int bannerShown = 0;
    std::vector<AdsType> loads;
};

// Keeps the user properties it is sent; every other call is ignored.
class PropertyTracker : public Ostrel::Tracking::ITracker {
public:
    void Init() override {}
    void TrackScreen(const std::string&) override {}
    void TrackEvent(const std::string&) override {}
    void TrackEvent(const std::string&, const std::string&, const std::string&) override {}
    void TrackEvent(const std::string&, const std::string&, int) override {}
    void TrackEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                    const std::string&) override {}
    void TrackEvent(const std::string&, const std::string&, const std::string&, const std::string&, int) override {}
    void TrackEvent(const std::string&, const std::string&, int, const std::string&, int) override {}
    void TrackEvent(const std::string&, const std::string&, const std::string&, const std::string&, float) override {}
    void TrackEvent(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                    const std::string&, const std::string&) override {}
    void TrackEvent(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                    const std::string&, int) override {}
    void TrackEvent(const std::string&, const std::vector<Ostrel::Tracking::AnalyticsParameter>&) override {}
    // A property sent twice keeps its last value.
    void TrackUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }
    void SetCollectDataEnabled(bool) override {}
    void TrackLevelStart(int) override {}
    void TrackLevelCompleted(int, int) override {}
    void TrackLevelFail(int, int) override {}

    std::map<std::string, std::string> properties;
};

class LoadingSceneTest : public coretest::GameCoreTest {
protected:
    static constexpr float dt = 0.05f;

    LoadingSceneTest() {
        // The offline switch is global, so it is cleared before the scene is built as well as in
        // the destructor.
        engine::NetworkReachability::SetForcedOffline(false);
        // Loading scene 1 stands for reaching the game; the handler stores the test clock at that
        // moment.
        engine::SceneManager::Register(1, "Game", [this](engine::Scene&) { gameSceneAt = now; });
        gm = MakeGameManager();
        engine::Lifecycle::Batch batch;
        auto* adsObject = GameObject::Create("AdManager");
        // Stays inactive until Begin, so the ad manager does not start before a test has finished
        // its setup.
        adsObject->SetActive(false);
        ads = adsObject->AddComponent<AdManager>();
        ads->adsNetworkConfig.adsModule = Vantor::Ads::AdsModuleType::SecondNetwork;

        auto* remoteObject = GameObject::Create("RemoteConfigManager");
        // The loading scene itself activates this object about one second in, so the manager's
        // instance is null until then.
        remoteObject->SetActive(false);
        auto* remote = remoteObject->AddComponent<RemoteConfigManager>();
        remote->remoteConfigData = std::make_shared<Ostrel::RemoteConfig::RemoteConfigData>();
        remote->remoteConfigData->isGetRemoteConfig = true;

        auto* go = GameObject::Create("LoadingScene");
        loading = go->AddComponent<LoadingScene>();
        loading->loadings = {"first", "second", "third"};
        loading->loadingTxt = GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
        loading->imgFill = GameObject::Create("Bar", go->transform())->AddComponent<engine::Image>();
        // The scene is given the object, not the component, since switching the object on is what
        // starts the manager.
        loading->remoteConfigManager = remoteObject;
        auto* overlay = GameObject::Create("NetworkErrorPanel2", go->transform());
        // Hidden from the outset, so a test that sees it active knows the scene turned it on.
        overlay->SetActive(false);
        loading->networkErrorPanel2 = overlay->AddComponent<NetworkErrorPanel2>();
        overlayObject = overlay;
    }
    ~LoadingSceneTest() override {
        engine::NetworkReachability::SetForcedOffline(false);
        // The tracker list is static; without this a tracker added by one test would receive the
        // next test's calls.
        Ostrel::Tracking::TrackingManager::trackers.clear();
    }

    // Starts the facade with the fake network (the test's first frame).
    void Begin() {
        // Activation comes first, so that the fake replaces whatever module the manager set up for
        // itself. The manager owns the fake; the pointer kept here is only for looking at it.
        ads->gameObject()->SetActive(true);
        ads->_adsModule = std::make_unique<FakeAdsModule>();
        fake = static_cast<FakeAdsModule*>(ads->_adsModule.get());
    }
    void Frame() {
        // The clock moves before the step, so a handler that runs inside the step, such as the
        // scene load, records the time of the frame being run. The first frame is therefore at
        // 0.05 s.
        now += dt;
        Step(1, dt);
    }
    // Steps until `seconds` of the scene have passed.
    void RunUntil(float seconds, const std::function<void()>& eachFrame = {}) {
        // The target counts from the start of the test, not from the call: after 0.95, a target of
        // 1.1 runs three more frames. The half-frame margin absorbs rounding in the summed clock;
        // without it a sum just under the target would cost an extra frame.
        while (now + dt / 2 < seconds) {
            Frame();
            // Runs after the step, so a flag set here is first seen by the scene in the next
            // frame.
            if (eachFrame) eachFrame();
        }
    }
    void SetFetchedAt(float seconds) { fetchAt = seconds; }
    void SetAdLoadedAt(float seconds) { adAt = seconds; }
    // Runs the whole sequence, recording when the bar starts and the advertisement is shown.
    void RunSequence(float limit = 25.0f) {
        Begin();
        RunUntil(limit, [&] {
            // Repeated on each frame from the chosen time on, because the manager may not exist
            // yet when that time comes. If no time was set, the configuration never succeeds.
            if (fetchAt && now + dt / 2 >= *fetchAt)
                if (auto* rc = RemoteConfigManager::Instance()) rc->isFetchSuccess = true;
            if (adAt && now + dt / 2 >= *adAt) fake->appOpenLoaded = true;
            // The run continues past the change of scene, when the loading scene may already be
            // gone, so the reference is tested each frame.
            if (loading) {
                if (!barStartedAt && loading->imgFill && loading->imgFill->fillAmount() > 0) barStartedAt = now;
            }
            // Only the first sighting is kept, here and for the bar, so later frames do not move
            // the recorded time.
            if (!shownAt && fake->appOpenShown > 0) shownAt = now;
        });
    }

    Tarnwick::GameManager* gm = nullptr;
    AdManager* ads = nullptr;
    FakeAdsModule* fake = nullptr;
    engine::Ref<LoadingScene> loading;
    GameObject* overlayObject = nullptr;
    float now = 0;
    // An empty value means never: an input that is not going to happen, or an event not seen so
    // far. Tests assert that a result is present before reading it.
    std::optional<float> fetchAt, adAt, barStartedAt, shownAt, gameSceneAt;
};

// Success at 3 s releases the bar, which has run out by the time the advertisement is ready at 8
// s; it is shown within three frames, and the game follows 1.5 s later, at 9.5 s. The load list
// shows that the banner is requested although it is not displayed.
TEST_F(LoadingSceneTest, ConfigurationAtThreeAndAdvertisementAtEightLoadTheGameAtNineAndAHalf) {
    SetFetchedAt(3.0f);
    SetAdLoadedAt(8.0f);
    RunSequence();
    ASSERT_TRUE(barStartedAt && shownAt && gameSceneAt);
    EXPECT_GT(*barStartedAt, 3.0f);
    EXPECT_LT(*barStartedAt, 3.25f);
    EXPECT_GE(*shownAt, 8.0f);
    EXPECT_LT(*shownAt, 8.15f);
    EXPECT_GE(*gameSceneAt, 9.5f);
    EXPECT_LT(*gameSceneAt, 9.7f);
    EXPECT_EQ(fake->appOpenShown, 1);
    EXPECT_EQ(fake->bannerShown, 0) << "in-game advertisements start without the banner";
    EXPECT_EQ(fake->loads, (std::vector<AdsType>{AdsType::Banner, AdsType::Interstitial, AdsType::Rewarded}));
}

// The configuration wait gives up at 15 s and the bar takes about 2 s, so the advertisement
// appears near 17 s although it was ready at 1 s. The game scene follows 1.5 s after the showing,
// with one frame of slack below and two above.
TEST_F(LoadingSceneTest, AConfigurationThatNeverSucceedsEndsAtTheSharedLimit) {
    SetAdLoadedAt(1.0f);  // ready long before, yet only shown after the limit and the bar
    RunSequence();
    ASSERT_TRUE(barStartedAt && shownAt && gameSceneAt);
    EXPECT_GT(*barStartedAt, 15.0f);
    EXPECT_LT(*barStartedAt, 15.25f);
    EXPECT_GE(*shownAt, 17.0f);
    EXPECT_LT(*shownAt, 17.3f);
    EXPECT_GE(*gameSceneAt, *shownAt + 1.5f - dt);
    EXPECT_LT(*gameSceneAt, *shownAt + 1.5f + 2 * dt);
}

// The limit of 15 s covers both waits together: 15 s, 2 s of bar and 1.5 s of closing delay give
// 18.5 s. A separate 15 s for the advertisement would push the game scene past the 25 s that the
// run lasts.
TEST_F(LoadingSceneTest, NoAdvertisementAndNoConfigurationStillReachTheGame) {
    RunSequence();
    ASSERT_TRUE(gameSceneAt);
    EXPECT_EQ(fake->appOpenShown, 0);
    EXPECT_GT(*gameSceneAt, 18.4f);
    EXPECT_LT(*gameSceneAt, 18.8f);
}

TEST_F(LoadingSceneTest, LoadingTextsCycleFromTheFirstAgain) {
    Begin();
    std::vector<std::string> seen;
    // The samples lie midway between changes, so a frame of drift does not matter. The first text
    // holds through two samples, then each half second moves on by one and wraps after the third.
    for (float at : {0.25f, 0.75f, 1.25f, 1.75f, 2.25f}) {
        RunUntil(at);
        seen.push_back(loading->loadingTxt->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "second", "third", "first"}));
}

TEST_F(LoadingSceneTest, NoLoadingTextsShowNothing) {
    // An empty list has no first text to show and no length to wrap around, and the scene still
    // has to run through its frames.
    loading->loadings.clear();
    Begin();
    RunUntil(2.0f);
    EXPECT_EQ(loading->loadingTxt->text(), "");
}

TEST_F(LoadingSceneTest, TheOverlayFollowsTheNetwork) {
    Begin();
    RunUntil(0.5f);
    EXPECT_FALSE(overlayObject->activeSelf());
    engine::NetworkReachability::SetForcedOffline(true);
    Frame();
    EXPECT_TRUE(overlayObject->activeSelf());
    EXPECT_TRUE(loading->networkErrorPanel2->IsActive);
    // A tap hides the panel at once, without a frame, but the scene checks the network again in
    // the next frame and brings it back while offline.
    loading->networkErrorPanel2->OnTap();
    EXPECT_FALSE(overlayObject->activeSelf());
    Frame();
    EXPECT_TRUE(overlayObject->activeSelf()) << "still offline: shown again";
    engine::NetworkReachability::SetForcedOffline(false);
    Frame();
    EXPECT_FALSE(overlayObject->activeSelf());
}

TEST_F(LoadingSceneTest, OfflineTheGameSceneLoadsAfterTheLimits) {
    engine::NetworkReachability::SetForcedOffline(true);
    // Stopping at 17 s shows that the scene has not loaded early; the second run continues on the
    // same clock and passes the expected 18.5 s. Being offline delays the game but does not block
    // it.
    RunSequence(17.0f);
    EXPECT_FALSE(gameSceneAt);
    EXPECT_TRUE(overlayObject->activeSelf());
    RunUntil(19.0f);
    EXPECT_TRUE(gameSceneAt);
}

// With the tracking manager in place the configuration really fetches through the stand-in.
class LoadingWithTrackingTest : public LoadingSceneTest {
protected:
    void RunWithTracking(bool offline) {
        // The service counters are global, so they are cleared first; the count of one below then
        // belongs to this run alone.
        engine::RemoteConfigSdk::Reset();
        engine::AnalyticsSdk::Reset();
        {
            // The inner scope ends the batch before the first frame is stepped.
            engine::Lifecycle::Batch batch;
            GameObject::Create("TrackingManager")->AddComponent<Ostrel::Tracking::TrackingManager>();
        }
        engine::NetworkReachability::SetForcedOffline(offline);
        RunSequence();
        // Exactly one fetch is made, online or offline; being offline changes the answer, not the
        // attempt.
        EXPECT_EQ(engine::RemoteConfigSdk::fetchCount(), 1);
    }
    // Runs before the base destructor, which then restores the network and empties the tracker
    // list.
    ~LoadingWithTrackingTest() override {
        engine::RemoteConfigSdk::Reset();
        engine::AnalyticsSdk::Reset();
    }
};

// No fetch time is set, so only the fetch itself can end the wait. The bar then starts before 3 s,
// far from the 15 s limit.
TEST_F(LoadingWithTrackingTest, OnlineTheFetchEndsTheConfigurationWaitEarly) {
    RunWithTracking(false);
    ASSERT_TRUE(barStartedAt && gameSceneAt);
    EXPECT_LT(*barStartedAt, 3.0f);
}

// Offline the service gives no answer: the configuration and the advertisement waits both run
// to the 15 s limit.
TEST_F(LoadingWithTrackingTest, OfflineBothWaitsEndAtTheLimit) {
    RunWithTracking(true);
    ASSERT_TRUE(barStartedAt && gameSceneAt);
    EXPECT_GT(*barStartedAt, 15.0f);
    EXPECT_LT(*barStartedAt, 15.25f);
    EXPECT_GT(*gameSceneAt, 18.4f);
    EXPECT_LT(*gameSceneAt, 18.8f);
}

TEST_F(LoadingSceneTest, TheFirstFrameSetsUpAndTheConfigurationStartsOneSecondLater) {
    // These settings and the fill amount start at values other than the expected ones, so the
    // checks pass only if the first frame really changes them.
    engine::ApplicationSettings::SetTargetFrameRate(30);
    engine::ApplicationSettings::SetVSyncCount(1);
    loading->imgFill->SetFillAmount(0.7f);
    Begin();
    Frame();
    EXPECT_EQ(engine::ApplicationSettings::targetFrameRate(), 60);
    EXPECT_EQ(engine::ApplicationSettings::vSyncCount(), 0);
    EXPECT_FLOAT_EQ(loading->imgFill->fillAmount(), 0.0f);
    EXPECT_EQ(loading->loadingTxt->text(), "first");
    RunUntil(0.95f);
    EXPECT_EQ(RemoteConfigManager::Instance(), nullptr) << "its object waits one second";
    RunUntil(1.1f);
    EXPECT_NE(RemoteConfigManager::Instance(), nullptr);
}

// What follows the configuration wait happens one frame after it, just before the bar starts.
TEST_F(LoadingSceneTest, TheEndOfTheConfigurationWaitAppliesTheConfiguration) {
    auto& tracking = Ostrel::Tracking::TrackingManager::trackers;
    tracking.push_back(std::make_unique<PropertyTracker>());
    // The list owns the tracker, and this pointer stays valid until the destructor clears the
    // list.
    auto* properties = &static_cast<PropertyTracker*>(tracking.back().get())->properties;
    // A recognisable number that has to turn up in the ad settings, which proves that the value
    // was carried over from the game configuration.
    gm->data.gameConfig.inter_capping = 77;
    // Starts at a level other than Error, so the switch to Error can be seen.
    engine::Debug::SetFilterLogType(engine::LogType::Log);
    SetFetchedAt(3.0f);

    struct Seen {
        bool filterIsError = false;
        bool isDeveloperSent = false;
        bool adSettingsApplied = false;
    };
    auto look = [&] {
        // The count comes before the read because at() throws for a name that was never sent.
        return Seen{engine::Debug::filterLogType() == engine::LogType::Error,
                    properties->count("is_developer") && properties->at("is_developer") == "false",
                    ads->adsConfig.interAdsIntervalTime == 77.0f};
    };
    Begin();
    std::optional<float> appliedAt;
    RunUntil(6.0f, [&] {
        if (now + dt / 2 >= 3.0f)
            if (auto* rc = RemoteConfigManager::Instance()) rc->isFetchSuccess = true;
        Seen s = look();
        // Any one of the three effects marks the frame, and then all three are required. If they
        // were spread over several frames, the first to appear would fail the check.
        if (!appliedAt && (s.filterIsError || s.isDeveloperSent || s.adSettingsApplied)) {
            appliedAt = now;
            EXPECT_TRUE(s.filterIsError && s.isDeveloperSent && s.adSettingsApplied) << "all three in one frame";
            EXPECT_LT(loading->imgFill->fillAmount(), 0.1f) << "the bar starts in the same frame";
        }
    });
    ASSERT_TRUE(appliedAt);
    // Success is set after the step at 3 s, so the effects can show in the next frame at the
    // earliest; three frames, up to 3.15 s, is the most allowed.
    EXPECT_GT(*appliedAt, 3.0f);
    EXPECT_LT(*appliedAt, 3.0f + 3 * dt);
}

}  // namespace
