#pragma once
#include <string>

#include "packages/ads/IAdsModule.h"

namespace Vantor::Ads {

// One format's view over the mediation SDK.
class IAdsView {
public:
    virtual ~IAdsView() = default;
    virtual void Load() = 0;
    virtual void CheckLoad() = 0;
    virtual bool IsAdsLoaded() = 0;
    virtual void Show(AdsCallback callback, const std::string& placement) = 0;
    virtual void Hide() = 0;
};

}  // namespace Vantor::Ads
