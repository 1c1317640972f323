/*
 * Holds the advertisement settings as two plain records with defaults and registers their members
 * for JSON reading. The views look most of them up through the facade on each call, so a changed
 * switch counts from the next call.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/storage/JsonRecord.h"
#include "packages/ads/AdsModuleType.h"
#include "packages/ads/MRECPos.h"

namespace Vantor::Ads {

struct AdsNetworkConfig {
    AdsModuleType adsModule = AdsModuleType::Mediation;
    std::vector<std::string> extras;  // [0]: the SDK key
};
ENGINE_JSON_RECORD(AdsNetworkConfig, adsModule, extras)

struct AdsConfig {
    bool isTestAds = false;
    float checkLoadAdsInterval = 0;
    // Seconds after which a full-screen view may repeat a load request; copied when the view is
    // built, so later changes do not reach it.
    float checkReloadAdsInterval = 7;
    BannerPosition bannerPosition = BannerPosition::TopLeft;
    bool shouldShowBanner = false;
    bool isAdaptiveBanner = false;
    // Alpha is 0, so the default is fully transparent white.
    engine::Color bannerBackgroundColor{1, 1, 1, 0};
    bool shouldShowAppOpen = false;
    float appOpenAdsInterval = 0;
    bool shouldShowMREC = false;
    MRECPos mrecPosition = MRECPos::TopCenter;
    bool shouldShowInter = false;
    float interAdsIntervalTime = 0;
    float interAfterRewardTime = 0;
    // Also lets interstitials load while shouldShowInter is off.
    bool isShowInterWhenNoReward = false;
};
// The colour is read by AdManagerAsset, as an array of four numbers.
ENGINE_JSON_RECORD(AdsConfig, isTestAds, checkLoadAdsInterval, checkReloadAdsInterval, bannerPosition, shouldShowBanner,
                   isAdaptiveBanner, shouldShowAppOpen, appOpenAdsInterval, shouldShowMREC, mrecPosition, shouldShowInter,
                   interAdsIntervalTime, interAfterRewardTime, isShowInterWhenNoReward)

}  // namespace Vantor::Ads
