#pragma once
#include "packages/ads/mediation/AdsCallShow.h"

namespace Vantor::Ads {

// The reward is granted on the reward callback, not on closing.
class RewardView : public AdsCallShow {
public:
    RewardView(AdManager* manager, std::string unit);

    void Load() override;
    void CheckLoad() override;
    bool IsAdsLoaded() override;
    void Show(AdsCallback callback, const std::string& placement) override;
    void Hide() override {}
};

}  // namespace Vantor::Ads
