#pragma once
#include "engine/core/Object.h"
#include "packages/ads/mediation/IAdsView.h"

namespace Vantor::Ads {

// Created once, and only while the banner switch is on; nothing reloads it.
class BannerView : public IAdsView {
public:
    BannerView(AdManager* manager, std::string unit);
    ~BannerView() override;

    void Load() override;
    void CheckLoad() override {}
    bool IsAdsLoaded() override { return isLoaded; }
    void Show(AdsCallback callback, const std::string& placement) override;
    void Hide() override;
    void UpdatePosition();
    bool IsLoading() const { return true; }

    std::string AdUnitId;
    engine::Ref<AdManager> adManager;
    bool isLoaded = false;

private:
    int callbackToken_ = 0;
};

}  // namespace Vantor::Ads
