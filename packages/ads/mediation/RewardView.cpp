/*
 * Runs the rewarded format on the ad-mediation SDK and reports its progress to tracking. The
 * constructor subscribes the SDK callbacks and requests the first advertisement; afterwards
 * CheckLoad requests another whenever none is ready. The callbacks and methods share status, which
 * goes from Loading to Loaded or back to None, while readiness itself is asked of the SDK. Show
 * raises the manager's showing flag, and the hidden or display-failed callback lowers it.
 */
#include "packages/ads/mediation/RewardView.h"

#include "engine/core/Debug.h"
#include "engine/services/AdMediationSdk.h"
#include "packages/ads/AdManager.h"
#include "packages/tracking/TrackingManager.h"

namespace Vantor::Ads {

using engine::AdFormat;
using engine::AdMediationSdk;
using Ostrel::Tracking::TrackingManager;

RewardView::RewardView(AdManager* manager, std::string unit) : AdsCallShow(manager, std::move(unit)) {
    engine::AdCallbacks cb;
    cb.onLoaded = [this](const std::string&, const engine::AdInfo&) {
        status = AsdStatus::Loaded;
        engine::Debug::Log("Reward Loaded");
        TrackingManager::TrackEvent("AdsReward_LoadDone", "load_interval", ToStringTimeLoad());
    };
    cb.onLoadFailed = [this](const std::string&, const engine::AdErrorInfo&) {
        status = AsdStatus::None;
        engine::Debug::Log("Reward Load Failed");
        TrackingManager::TrackEvent("AdsReward_LoadFailed", "load_interval", ToStringTimeLoad());
    };
    cb.onDisplayFailed = [this](const std::string&, const engine::AdErrorInfo&, const engine::AdInfo&) {
        TrackingManager::TrackEvent("AdsReward_FailedToDisplay");
        // A flag left set would refuse every later app-open advertisement. An interstitial or
        // rewarded advertisement still up (a second request while one shows) clears it itself
        // when it closes: then it stays.
        status = AsdStatus::None;
        AdManager* m = adManager.get();
        if (m && !InterstitialOrRewardedUp()) m->IsShowingAds(false);
    };
    cb.onDisplayed = [](const std::string&, const engine::AdInfo&) { TrackingManager::TrackEvent("AdsReward_Displayed"); };
    cb.onClicked = [](const std::string&, const engine::AdInfo&) { TrackingManager::TrackEvent("AdsReward_Click"); };
    cb.onHidden = [this](const std::string&, const engine::AdInfo&) {
        AdManager* m = adManager.get();
        // The manager is looked up when the callback runs and may be gone by then, so both uses
        // are guarded while status is reset regardless.
        if (m) m->ReseLastShowIntervalInterFromReward();
        status = AsdStatus::None;
        if (m) m->IsShowingAds(false);
    };
    // Within this class RunClosedCallback is called from here and not from onHidden, so closing
    // without a reward does not reach it.
    cb.onRewardReceived = [this](const std::string&, const engine::AdInfo&) {
        RunClosedCallback();
    };
    cb.onRevenuePaid = [this](const std::string&, const engine::AdInfo& info) {
        if (AdManager* m = adManager.get()) m->OnAdRevenuePaidEvent(adUnit, info, AdsType::Rewarded);
    };
    // Subscribed before the first Load, so that the outcome of that load finds its callbacks in
    // place.
    callbackToken_ = AdMediationSdk::Subscribe(AdFormat::Rewarded, std::move(cb));
    Load();
}

void RewardView::Load() {
    if (!CanLoadAds() || AdMediationSdk::IsAdReady(AdFormat::Rewarded, adUnit)) return;
    // Set before the request: a result delivered during LoadAd then has the last word on status.
    status = AsdStatus::Loading;
    lastLoadAds = engine::WallClock::Now();
    AdMediationSdk::LoadAd(AdFormat::Rewarded, adUnit);
    engine::Debug::Log("Reward Call Load");
    TrackingManager::TrackEvent("AdsReward_CallLoad");
}

bool RewardView::IsAdsLoaded() { return AdMediationSdk::IsAdReady(AdFormat::Rewarded, adUnit); }

void RewardView::CheckLoad() {
    if (!AdMediationSdk::IsAdReady(AdFormat::Rewarded, adUnit)) Load();
}

void RewardView::Show(AdsCallback callback, const std::string& placement) {
    if (AdMediationSdk::IsAdReady(AdFormat::Rewarded, adUnit)) {
        status = AsdStatus::None;
        // Raised before ShowAd, so a display failure reported during that call lowers the flag
        // afterwards instead of being overwritten.
        if (AdManager* m = adManager.get()) m->IsShowingAds(true);
        AdMediationSdk::ShowAd(AdFormat::Rewarded, adUnit, placement);
        onAdsClosed = std::move(callback);
        engine::Debug::Log("Reward Call Show");
        TrackingManager::TrackEvent("AdsReward_CallShow", "placement", placement);
    }
    // Tracked whether or not an advertisement was ready; AdsReward_CallShow marks the requests
    // that went to the SDK.
    TrackingManager::TrackEvent("AdsReward_PassedLogic", "placement", placement);
}

}  // namespace Vantor::Ads
