/*
 * Passes advertisement requests to a mediation module after checking fake flags, configuration and
 * cooldowns. Init has to run first: it creates the module, and without one requests are dropped,
 * apart from a faked reward. Show reads the last-show times but does not set them; the two Rese...
 * methods do, and must be called when an advertisement is shown for the cooldowns to work. Paid
 * impressions are raised as a game event and then sent to analytics.
 */
#include "packages/ads/AdManager.h"

#include <chrono>

#include "engine/core/Debug.h"
#include "engine/services/AdMediationSdk.h"
#include "packages/ads/mediation/MediationModule.h"
#include "packages/core/EventManager/EventManager.h"
#include "packages/tracking/TrackingManager.h"

namespace Vantor::Ads {

using engine::WallClock;

// Fractional seconds, the unit in which the configured intervals are compared.
double AdManager::SecondsSince(WallClock::TimePoint t) {
    return std::chrono::duration<double>(WallClock::Now() - t).count();
}

void AdManager::Init() {
    if (isEditor) OnFake(true, true, true, true);
    if (adsNetworkConfig.adsModule == AdsModuleType::Mediation)
        _adsModule = std::make_unique<MediationModule>();
    else
        _adsModule = nullptr;
    if (_adsModule)
        _adsModule->Init(this, AndroidUnitId, IOSUnitId, adsNetworkConfig.extras);
    else
        engine::Debug::LogError("[AdManager] no module for the configured ad network; advertisements are off");
    const auto now = WallClock::Now();
    // A day in the past, so that any interval up to 24 hours has already run out and the first
    // advertisement is not held back.
    lastTimeShowInter = lastTimeShowReward = lastTimeShowOpen = now - std::chrono::hours(24);
    lastTimeCheck = now;
}

void AdManager::Start() {
    if (isEditor) OnFake(true, true, true, true);
}

void AdManager::Update() {
    // The time is taken again after the module's update, so the interval counts from the end of
    // that work.
    if (SecondsSince(lastTimeCheck) < adsConfig.checkLoadAdsInterval) return;
    if (_adsModule) _adsModule->Update();
    lastTimeCheck = WallClock::Now();
}

void AdManager::OnApplicationPause(bool pauseStatus) {
    // Coming back to the application asks for an app-open advertisement; Show decides whether it
    // is allowed.
    if (!pauseStatus) Show(AdsType::AppOpen, nullptr, "");
}

void AdManager::InitAdsInGame(bool hasShowBanner) {
    LoadAd(AdsType::Banner);
    LoadAd(AdsType::Interstitial);
    LoadAd(AdsType::Rewarded);
    if (adsConfig.shouldShowMREC) LoadAd(AdsType::MREC);
    if (hasShowBanner) Show(AdsType::Banner, nullptr, "");
}

void AdManager::LoadAd(AdsType adsType) {
    if (_adsModule) _adsModule->LoadAd(adsType);
}

// A request stopped by a fake flag or a cooldown returns without running its callback, so callers
// must not wait for it. The faked reward is the exception: it completes at once, inside this call.
void AdManager::Show(AdsType adsType, AdsCallback callback, const std::string& placement) {
    if (!_adsModule) {
        // A faked reward still completes: it needs no module.
        if (adsType == AdsType::Rewarded && isFakeReward && callback) callback();
        return;
    }
    switch (adsType) {
        case AdsType::Banner:
            if (isFakeBanner) return;
            _adsModule->ShowAds(AdsType::Banner, std::move(callback), placement);
            return;
        case AdsType::Interstitial:
            if (isFakeInter) return;
            // Both waits must be over. With 30 s after a reward and 60 s between interstitials, a
            // request 40 s after a reward and 50 s after an interstitial is still refused.
            if (SecondsSince(lastTimeShowReward) < adsConfig.interAfterRewardTime) return;
            if (SecondsSince(lastTimeShowInter) < adsConfig.interAdsIntervalTime) return;
            _adsModule->ShowAds(AdsType::Interstitial, std::move(callback), placement);
            return;
        case AdsType::Rewarded:
            if (isFakeReward) {
                if (callback) callback();
                return;
            }
            // If no rewarded advertisement is loaded, an interstitial takes its place with the
            // same callback. It goes straight to the module, so the interstitial cooldowns and
            // fake flag do not apply.
            if (_adsModule->IsLoaded(AdsType::Rewarded))
                _adsModule->ShowAds(AdsType::Rewarded, std::move(callback), placement);
            else
                _adsModule->ShowAds(AdsType::Interstitial, std::move(callback), placement);
            return;
        case AdsType::AppOpen:
            // isShowingAds keeps the return from another advertisement from opening this one on
            // top.
            if (isFakeOpenApp || !adsConfig.shouldShowAppOpen || isShowingAds) return;
            _adsModule->ShowAds(AdsType::AppOpen, std::move(callback), placement);
            return;
        case AdsType::MREC:
            _adsModule->ShowAds(AdsType::MREC, std::move(callback), placement);
            return;
    }
}

void AdManager::ShowInterstitialAds(const std::string& placement) { Show(AdsType::Interstitial, nullptr, placement); }

// Bypasses Show, and with it the fake flag and both cooldowns.
void AdManager::ShowInterNow(const std::string& placement) {
    if (_adsModule) _adsModule->ShowAds(AdsType::Interstitial, nullptr, placement);
}

void AdManager::ShowRewardedVideo(AdsCallback complete, AdsCallback, const std::string& placement) {
    Show(AdsType::Rewarded, std::move(complete), placement);
}

// Also goes straight to the module: neither shouldShowAppOpen nor isShowingAds is asked.
void AdManager::ShowAdsOpenFirt() {
    if (_adsModule) _adsModule->ShowAds(AdsType::AppOpen, nullptr, "");
}

void AdManager::Hide(AdsType adsType) {
    if (_adsModule) _adsModule->Hide(adsType);
}

bool AdManager::IsLoaded(AdsType adsType) { return _adsModule && _adsModule->IsLoaded(adsType); }

void AdManager::UpdatePositionBanner(BannerPosition position) {
    // Stored before the module is told, because the update call carries no position. Without a
    // module the setting is still kept.
    adsConfig.bannerPosition = position;
    if (_adsModule) _adsModule->UpdateBannerPosition();
}

void AdManager::UpdatePositionMREC(MRECPos position) {
    adsConfig.mrecPosition = position;
    if (_adsModule) _adsModule->UpdateMRECPosition();
}

// The same two conditions as the interstitial case of Show, for asking ahead; the two places have
// to change together.
bool AdManager::CheckTimeShowInter() const {
    return SecondsSince(lastTimeShowReward) >= adsConfig.interAfterRewardTime &&
           SecondsSince(lastTimeShowInter) >= adsConfig.interAdsIntervalTime;
}

bool AdManager::CheckTimeShowOpen() const { return SecondsSince(lastTimeShowOpen) >= adsConfig.appOpenAdsInterval; }

// The app-open time moves along with it, so CheckTimeShowOpen also counts from the last
// interstitial or reward.
void AdManager::ReseLastShowIntervalInterFromInter() { lastTimeShowInter = lastTimeShowOpen = WallClock::Now(); }

void AdManager::ReseLastShowIntervalInterFromReward() { lastTimeShowReward = lastTimeShowOpen = WallClock::Now(); }

void AdManager::OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward) {
    isFakeBanner = fakeBanner;
    isFakeInter = fakeInter;
    isFakeOpenApp = fakeOpenApp;
    isFakeReward = fakeReward;
    // A banner may already be on screen when faking starts. Switching the flag off again does not
    // bring it back.
    if (fakeBanner) Hide(AdsType::Banner);
}

void AdManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& impression, AdsType adsType) {
    // Game listeners receive the impression before the analytics event is built.
    OnAdsRevPaid(impression, adUnitId, adsType);
    Ostrel::Tracking::TrackingManager::TrackEvent(
        "custom_ad_impression",
        std::vector<engine::AnalyticsParameter>{
            {"ad_platform", kAdPlatform},
            {"ad_source", impression.networkName},
            {"ad_unit_name", impression.adUnitIdentifier},
            {"ad_format", impression.adFormat},
            {"ad_creative", impression.creativeIdentifier},
            {"country", engine::AdMediationSdk::configuration().countryCode},
            {"value", impression.revenue},
            {"currency", "USD"},
        });
}

void AdManager::OnAdsRevPaid(const engine::AdInfo& impression, const std::string& adUnitId, AdsType adsType) {
    // One event object serves all impressions, so each field is overwritten before Raise. A
    // listener that kept a reference to it would later see another impression's values.
    adsRevPaidEvent.info = impression;
    adsRevPaidEvent.adsType = adsType;
    adsRevPaidEvent.adUnitId = adUnitId;
    Ostrel::Core::EventManager::Instance().Raise(adsRevPaidEvent);
}

}  // namespace Vantor::Ads
