/*
 * Gives the advertisement tests a fixed starting state and short ways to read the analytics
 * events. The fixture's constructor sets the clock, the timings and the tracking manager; a test
 * then calls MakeAds, which fills in the facade while its object is inactive and starts it by
 * activation. Clock, SDK settings, tracking state and events are global, so the destructor
 * restores the static switches, and the event helpers see all events sent since the last reset.
 */
#pragma once
// A loading-scene-like set-up for the advertisement tests: tracking ready, a fixed wall clock,
// quick stand-in answers, and a facade made the way a scene builder makes it.
#include <string>
#include <vector>

#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "packages/ads/AdManager.h"
#include "packages/tracking/TrackingManager.h"
#include "tests/engine/services/StandIns.h"
#include "tests/support/EngineTest.h"

namespace adstest {

class AdsTest : public testsupport::EngineTest {
protected:
    AdsTest() {
        // From here on the wall clock moves only when a test advances it, which lets tests check
        // intervals to the exact second.
        engine::WallClock::SetFake(std::chrono::system_clock::from_time_t(1'800'000'000));
        // A load answers after 1 s and a full-screen advertisement lasts 5 s. Tests run for
        // slightly longer, 1.2 s or 5.2 s, to get past those moments.
        engine::AdMediationSdk::settings().loadLatencySeconds = 1.0;
        engine::AdMediationSdk::settings().showSeconds = 5.0;
        engine::DeviceInfo::SetCountryCode("US");
        engine::GameObject::Create("TrackingManager")->AddComponent<Ostrel::Tracking::TrackingManager>();
        // One frame lets the tracking manager start before a test makes the facade.
        Step();
        engine::Debug::SetLogEnabled(true);
    }
    ~AdsTest() override {
        // These statics outlive the fixture and would carry one test's changes into the next.
        Ostrel::Tracking::TrackingManager::trackers.clear();
        Ostrel::Tracking::TrackingManager::CanCollectUserData = true;
        Vantor::Ads::AdManager::isEditor = false;
    }

    static Vantor::Ads::AdsUnitIds AllUnits() {
        using Vantor::Ads::AdsType;
        return {{AdsType::Banner, "banner-unit"},
                {AdsType::Interstitial, "inter-unit"},
                {AdsType::Rewarded, "reward-unit"},
                {AdsType::AppOpen, "aoa-unit"},
                {AdsType::MREC, "mrec-unit"}};
    }

    // The facade with every switch on and no capping, unless `edit` changes it before Init.
    template <class Edit>
    Vantor::Ads::AdManager* MakeAds(Edit edit) {
        engine::GameObject* g = engine::GameObject::Create("AdManger");
        g->SetActive(false);
        auto* m = g->AddComponent<Vantor::Ads::AdManager>();
        m->adsNetworkConfig.extras = {"secret-sdk-key-123"};
        m->AndroidUnitId = AllUnits();
        auto& c = m->adsConfig;
        c.shouldShowBanner = c.shouldShowAppOpen = c.shouldShowInter = c.shouldShowMREC = true;
        edit(*m);
        // Activation starts the facade, so whatever its start-up reads must be set above this
        // line.
        g->SetActive(true);
        return m;
    }
    Vantor::Ads::AdManager* MakeAds() {
        return MakeAds([](Vantor::Ads::AdManager&) {});
    }

    // Keeps the order of sending, so comparing the result with a list checks the sequence as well
    // as the names.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> out;
        for (const auto& e : engine::AnalyticsSdk::events()) out.push_back(e.name);
        return out;
    }
    static bool HasEvent(const std::string& name) {
        for (const auto& e : engine::AnalyticsSdk::events())
            if (e.name == name) return true;
        return false;
    }
    // Does not stop at the first match, so the latest event of that name wins. The result is null
    // when there is none, and it points into the SDK's own list, so read it before resetting the
    // events.
    static const engine::AnalyticsEvent* LastEvent(const std::string& name) {
        const engine::AnalyticsEvent* found = nullptr;
        for (const auto& e : engine::AnalyticsSdk::events())
            if (e.name == name) found = &e;
        return found;
    }

    // As a member it is built before the constructor body runs, so the settings written there come
    // after its own set-up. It is destroyed after the destructor body.
    testsupport::StandIns standIns;
};

}  // namespace adstest
