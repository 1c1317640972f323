/*
 * Declares the interface through which the facade drives an ad network, with the unit-id map and
 * callback type shared by the views.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "packages/ads/AdsType.h"

namespace Vantor::Ads {

// Declared, not included: AdManager.h includes this header, and the reverse would be a cycle.
class AdManager;
using AdsUnitIds = std::map<AdsType, std::string>;
using AdsCallback = std::function<void()>;

// One ad-network module.
class IAdsModule {
public:
    // Virtual because the facade deletes its module through this base.
    virtual ~IAdsModule() = default;
    virtual void Init(AdManager* adManager, const AdsUnitIds& androidUnitIds, const AdsUnitIds& iosUnitIds,
                      const std::vector<std::string>& extras) = 0;
    virtual void Update() = 0;
    virtual void UpdateBannerPosition() = 0;
    virtual void UpdateMRECPosition() = 0;
    virtual bool IsLoaded(AdsType adsType) = 0;
    virtual void LoadAd(AdsType adsType) = 0;
    virtual void ShowAds(AdsType adsType, AdsCallback callback, const std::string& placement) = 0;
    virtual void Hide(AdsType adsType) = 0;
};

}  // namespace Vantor::Ads
