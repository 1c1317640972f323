/*
 * Declares the interstitial view, which builds on the shared load state and reload throttle.
 */
#pragma once
#include "packages/ads/mediation/AdsCallShow.h"

namespace Vantor::Ads {

class InterstitialView : public AdsCallShow {
public:
    InterstitialView(AdManager* manager, std::string unit);

    void Load() override;
    void CheckLoad() override;
    bool IsAdsLoaded() override;
    void Show(AdsCallback callback, const std::string& placement) override;
    // Nothing to do: the flag is lowered by the SDK's hidden event.
    void Hide() override {}
};

}  // namespace Vantor::Ads
