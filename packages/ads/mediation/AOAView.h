#pragma once
#include "packages/ads/mediation/AdsCallShow.h"

namespace Vantor::Ads {

// The app-open view: gated by its switch and interval; does not touch the facade's showing flag.
class AOAView : public AdsCallShow {
public:
    AOAView(AdManager* manager, std::string unit);

    void Load() override;
    void CheckLoad() override;
    bool IsAdsLoaded() override;
    void Show(AdsCallback callback, const std::string& placement) override;
    void Hide() override {}
};

}  // namespace Vantor::Ads
