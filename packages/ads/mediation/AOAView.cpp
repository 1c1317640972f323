/*
 * Runs the app-open advertisement over the SDK. The constructor subscribes to the SDK's events and
 * makes the first load request; CheckLoad makes further ones, and Show presents a ready
 * advertisement when the switch and the interval allow. The status becomes Loading on a request,
 * Loaded or None on the answer, and None again on showing or closing.
 */
#include "packages/ads/mediation/AOAView.h"

#include "engine/core/Debug.h"
#include "engine/services/AdMediationSdk.h"
#include "packages/ads/AdManager.h"
#include "packages/tracking/TrackingManager.h"

namespace Vantor::Ads {

using engine::AdFormat;
using engine::AdMediationSdk;
using Ostrel::Tracking::TrackingManager;

AOAView::AOAView(AdManager* manager, std::string unit) : AdsCallShow(manager, std::move(unit)) {
    engine::AdCallbacks cb;
    cb.onLoaded = [this](const std::string&, const engine::AdInfo&) {
        status = AsdStatus::Loaded;
        engine::Debug::Log("AOA Done");
        TrackingManager::TrackEvent("AdsAOA_LoadDone", "load_interval", ToStringTimeLoad());
    };
    cb.onLoadFailed = [this](const std::string&, const engine::AdErrorInfo&) {
        engine::Debug::Log("AOA Failed");
        status = AsdStatus::None;
        TrackingManager::TrackEvent("AdsAOA_LoadFailded", "load_interval", ToStringTimeLoad());
    };
    cb.onDisplayed = [](const std::string&, const engine::AdInfo&) { TrackingManager::TrackEvent("AdsAOA_Displayed"); };
    cb.onDisplayFailed = [](const std::string&, const engine::AdErrorInfo&, const engine::AdInfo&) {};
    cb.onHidden = [this](const std::string&, const engine::AdInfo&) {
        status = AsdStatus::None;
        TrackingManager::TrackEvent("AdsAOA_Closed");
    };
    cb.onRevenuePaid = [this](const std::string&, const engine::AdInfo& info) {
        if (AdManager* m = adManager.get()) m->OnAdRevenuePaidEvent(adUnit, info, AdsType::AppOpen);
    };
    // Subscribed before Load, so the first answer already has a listener. The callbacks hold
    // `this`; the base destructor uses the token to drop them.
    callbackToken_ = AdMediationSdk::Subscribe(AdFormat::AppOpen, std::move(cb));
    Load();
}

void AOAView::Load() {
    AdManager* m = adManager.get();
    // Leaves when the facade is gone, the switch is off, a request is still within its timeout, or
    // an advertisement is already waiting.
    if (!m || !m->adsConfig.shouldShowAppOpen || !CanLoadAds() || AdMediationSdk::IsAdReady(AdFormat::AppOpen, adUnit)) return;
    // CanLoadAds measures its timeout from this moment, and the load events report the seconds
    // passed since it.
    lastLoadAds = engine::WallClock::Now();
    status = AsdStatus::Loading;
    AdMediationSdk::LoadAd(AdFormat::AppOpen, adUnit);
    engine::Debug::Log("AOA call load");
    TrackingManager::TrackEvent("AdsAOA_CallLoad");
}

// False with the switch off, even if the SDK holds a ready advertisement.
bool AOAView::IsAdsLoaded() {
    AdManager* m = adManager.get();
    return m && m->adsConfig.shouldShowAppOpen && AdMediationSdk::IsAdReady(AdFormat::AppOpen, adUnit);
}

void AOAView::CheckLoad() {
    if (!AdMediationSdk::IsAdReady(AdFormat::AppOpen, adUnit)) Load();
}

// The close callback is not kept or run for this format.
void AOAView::Show(AdsCallback, const std::string& placement) {
    AdManager* m = adManager.get();
    if (!m || !m->adsConfig.shouldShowAppOpen || !m->CheckTimeShowOpen()) return;
    if (AdMediationSdk::IsAdReady(AdFormat::AppOpen, adUnit)) {
        // None lets CanLoadAds accept the next request without waiting for the timeout.
        status = AsdStatus::None;
        m->lastTimeShowOpen = engine::WallClock::Now();
        AdMediationSdk::ShowAd(AdFormat::AppOpen, adUnit);
        engine::Debug::Log("AOA Call Show");
        TrackingManager::TrackEvent("AdsAOA_CallShow", "placement", placement);
    }
    // Sent once the switch and interval pass, ready or not; its excess over AdsAOA_CallShow counts
    // the times no advertisement was ready.
    TrackingManager::TrackEvent("AdsAOA_PassedLogic", "placement", placement);
}

}  // namespace Vantor::Ads
