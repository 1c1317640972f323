/*
 * Gives the full-screen views their load throttle, load timing and subscription clean-up.
 */
#include "packages/ads/mediation/AdsCallShow.h"

#include <chrono>
#include <cmath>

#include "engine/services/AdMediationSdk.h"
#include "packages/ads/AdManager.h"

namespace Vantor::Ads {

AdsCallShow::AdsCallShow(AdManager* manager, std::string unit) : adManager(manager), adUnit(std::move(unit)) {
    // Without a facade the default of 7 seconds stays.
    if (manager) timeCheckLoad = manager->adsConfig.checkReloadAdsInterval;
}

AdsCallShow::~AdsCallShow() {
    if (callbackToken_) engine::AdMediationSdk::Unsubscribe(callbackToken_);
}

// Changes state as well as answering: a timeout resets the status to None. With a limit of 7, a
// request 6.9 seconds old is refused and one 7 seconds old is let through.
bool AdsCallShow::CanLoadAds() {
    if (status == AsdStatus::None) return true;
    if (AdManager::SecondsSince(lastLoadAds) >= timeCheckLoad) {
        status = AsdStatus::None;
        return true;
    }
    return false;
}

std::string AdsCallShow::ToStringTimeLoad() const {
    // Cuts toward zero: 3.9 seconds gives "3".
    return std::to_string(static_cast<long long>(std::trunc(AdManager::SecondsSince(lastLoadAds))));
}

bool AdsCallShow::InterstitialOrRewardedUp() {
    const engine::FullscreenAdState f = engine::AdMediationSdk::fullscreen();
    return f.showing && (f.format == engine::AdFormat::Interstitial || f.format == engine::AdFormat::Rewarded);
}

}  // namespace Vantor::Ads
