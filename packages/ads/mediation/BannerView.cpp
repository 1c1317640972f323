/*
 * Creates the banner through the SDK and passes its load, click and revenue events on to analytics
 * and the facade. Load runs from the constructor and does the one-time subscription and the
 * creation; showing, hiding and moving then address the banner by its unit id. The facade is
 * looked up on each use because it may be gone by the time an event arrives.
 */
#include "packages/ads/mediation/BannerView.h"

#include "engine/core/Debug.h"
#include "engine/services/AdMediationSdk.h"
#include "packages/ads/AdManager.h"
#include "packages/tracking/TrackingManager.h"

namespace Vantor::Ads {

using engine::AdFormat;
using engine::AdMediationSdk;
using Ostrel::Tracking::TrackingManager;

// Load reads both members, so it can run only from the body, after they are initialised.
BannerView::BannerView(AdManager* manager, std::string unit) : AdUnitId(std::move(unit)), adManager(manager) { Load(); }

BannerView::~BannerView() {
    // The callbacks hold `this` and must not outlive the view. The token is still 0 if Load
    // stopped at the switch.
    if (callbackToken_) AdMediationSdk::Unsubscribe(callbackToken_);
}

void BannerView::Load() {
    AdManager* m = adManager.get();
    // With the switch off nothing is subscribed or created, and a later Load can still do both.
    if (!m || !m->adsConfig.shouldShowBanner) return;
    // Subscribed once: a second Load must not double every event and every revenue report.
    if (!callbackToken_) {
        engine::AdCallbacks cb;
        cb.onLoaded = [this](const std::string&, const engine::AdInfo&) {
            isLoaded = true;
            engine::Debug::Log("Banner Loaded");
            TrackingManager::TrackEvent("AdsBanner_LoadDone");
        };
        cb.onLoadFailed = [](const std::string&, const engine::AdErrorInfo&) {
            engine::Debug::Log("Banner Load Failed");
            TrackingManager::TrackEvent("AdsBanner_LoadFailed");
        };
        cb.onClicked = [](const std::string&, const engine::AdInfo&) { TrackingManager::TrackEvent("AdsBanner_Click"); };
        cb.onRevenuePaid = [this](const std::string&, const engine::AdInfo& info) {
            if (AdManager* mm = adManager.get()) mm->OnAdRevenuePaidEvent(AdUnitId, info, AdsType::Banner);
        };
        // Done before the banner is created, so that its first loaded event is not missed.
        callbackToken_ = AdMediationSdk::Subscribe(AdFormat::Banner, std::move(cb));
    }
    const AdsConfig& c = m->adsConfig;
    AdMediationSdk::CreateBanner(AdUnitId, c.bannerPosition);
    AdMediationSdk::SetBannerExtraParameter(AdUnitId, "adaptive_banner", c.isAdaptiveBanner ? "true" : "false");
    AdMediationSdk::SetBannerBackgroundColor(AdUnitId, c.bannerBackgroundColor);
    TrackingManager::TrackEvent("AdsBanner_CallLoad");
}

// Uses neither the callback nor the placement, and does not look at the banner switch.
void BannerView::Show(AdsCallback, const std::string&) { AdMediationSdk::ShowBanner(AdUnitId); }
void BannerView::Hide() { AdMediationSdk::HideBanner(AdUnitId); }

// Takes the position from the facade's settings, so a new one must be stored there before this
// call.
void BannerView::UpdatePosition() {
    if (AdManager* m = adManager.get()) AdMediationSdk::UpdateBannerPosition(AdUnitId, m->adsConfig.bannerPosition);
}

}  // namespace Vantor::Ads
