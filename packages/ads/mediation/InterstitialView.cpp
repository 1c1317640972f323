/*
 * Loads and shows interstitial advertisements and keeps the facade's showing flag in step with
 * them. The constructor subscribes to the SDK's events and makes the first request. Show raises
 * the flag and stores the caller's callback; the hidden event runs that callback, renews the
 * facade's interval and lowers the flag. A failed display lowers the flag without running the
 * callback.
 */
#include "packages/ads/mediation/InterstitialView.h"

#include "engine/core/Debug.h"
#include "engine/services/AdMediationSdk.h"
#include "packages/ads/AdManager.h"
#include "packages/tracking/TrackingManager.h"

namespace Vantor::Ads {

using engine::AdFormat;
using engine::AdMediationSdk;
using Ostrel::Tracking::TrackingManager;

InterstitialView::InterstitialView(AdManager* manager, std::string unit) : AdsCallShow(manager, std::move(unit)) {
    engine::AdCallbacks cb;
    cb.onLoaded = [this](const std::string&, const engine::AdInfo&) {
        status = AsdStatus::Loaded;
        engine::Debug::Log("Inter Loaded");
        TrackingManager::TrackEvent("AdsInter_LoadDone", "load_interval", ToStringTimeLoad());
    };
    cb.onLoadFailed = [this](const std::string&, const engine::AdErrorInfo&) {
        status = AsdStatus::None;
        engine::Debug::Log("Inter Load Failed");
        TrackingManager::TrackEvent("AdsInter_LoadFailed", "load_interval", ToStringTimeLoad());
    };
    cb.onClicked = [](const std::string&, const engine::AdInfo&) { TrackingManager::TrackEvent("AdsInter_Click"); };
    cb.onDisplayed = [](const std::string&, const engine::AdInfo&) { TrackingManager::TrackEvent("AdsInter_Display"); };
    cb.onDisplayFailed = [this](const std::string&, const engine::AdErrorInfo&, const engine::AdInfo&) {
        TrackingManager::TrackEvent("AdsInter_DisplayFailed");
        // A flag left set would refuse every later app-open advertisement. An interstitial or
        // rewarded advertisement still up (a second request while one shows) clears it itself
        // when it closes: then it stays.
        status = AsdStatus::None;
        AdManager* m = adManager.get();
        if (m && !InterstitialOrRewardedUp()) m->IsShowingAds(false);
    };
    cb.onHidden = [this](const std::string&, const engine::AdInfo&) {
        RunClosedCallback();
        AdManager* m = adManager.get();
        // Renewed on closing, so time spent watching the advertisement does not count toward the
        // interval.
        if (m) m->ReseLastShowIntervalInterFromInter();
        status = AsdStatus::None;
        if (m) m->IsShowingAds(false);
    };
    cb.onRevenuePaid = [this](const std::string&, const engine::AdInfo& info) {
        // Reports the view's own unit id, not the one passed with the event.
        if (AdManager* m = adManager.get()) m->OnAdRevenuePaidEvent(adUnit, info, AdsType::Interstitial);
    };
    // Comes before Load so that the first answer is heard; the base destructor unsubscribes with
    // this token.
    callbackToken_ = AdMediationSdk::Subscribe(AdFormat::Interstitial, std::move(cb));
    Load();
}

void InterstitialView::Load() {
    AdManager* m = adManager.get();
    if (!m || !CanLoadAds() || AdMediationSdk::IsAdReady(AdFormat::Interstitial, adUnit)) return;
    // Either switch is enough to load; the request is dropped only when both are off.
    if (!m->adsConfig.shouldShowInter && !m->adsConfig.isShowInterWhenNoReward) return;
    // Starts the timeout in CanLoadAds and the load time sent with the load events.
    lastLoadAds = engine::WallClock::Now();
    status = AsdStatus::Loading;
    AdMediationSdk::LoadAd(AdFormat::Interstitial, adUnit);
    engine::Debug::Log("Inter Call Load");
    TrackingManager::TrackEvent("AdsInter_CallLoad");
}

// Looks only at the SDK, not at the interstitial switches.
bool InterstitialView::IsAdsLoaded() { return AdMediationSdk::IsAdReady(AdFormat::Interstitial, adUnit); }

// Can be called often: while a request is pending, the throttle inside Load turns further ones
// away until the timeout.
void InterstitialView::CheckLoad() {
    if (!AdMediationSdk::IsAdReady(AdFormat::Interstitial, adUnit)) Load();
}

void InterstitialView::Show(AdsCallback callback, const std::string& placement) {
    if (AdMediationSdk::IsAdReady(AdFormat::Interstitial, adUnit)) {
        // Frees the throttle, so the next advertisement can be requested without waiting.
        status = AsdStatus::None;
        // Raised before ShowAd, so a failure reported from within that call lowers it last and it
        // does not stay set.
        if (AdManager* m = adManager.get()) m->IsShowingAds(true);
        AdMediationSdk::ShowAd(AdFormat::Interstitial, adUnit);
        onAdsClosed = std::move(callback);
        engine::Debug::Log("Inter Call Show");
        TrackingManager::TrackEvent("AdsInter_CallShow", "placement", placement);
    }
    // Sent even when nothing was ready; in that case the callback is neither stored nor run.
    TrackingManager::TrackEvent("AdsInter_PassedLogic", "placement", placement);
}

}  // namespace Vantor::Ads
