#pragma once
// The module over the ad-mediation SDK: starts it and keeps one view per format, made on the
// first load request of that format.
#include <map>
#include <memory>

#include "engine/core/Object.h"
#include "packages/ads/IAdsModule.h"
#include "packages/ads/mediation/IAdsView.h"

namespace Vantor::Ads {

class MediationModule : public IAdsModule {
public:
    ~MediationModule() override;

    void Init(AdManager* adManager, const AdsUnitIds& androidUnitIds, const AdsUnitIds& iosUnitIds,
              const std::vector<std::string>& others) override;
    IAdsView* GetAdView(AdsType adsType);
    void Update() override;
    void UpdateBannerPosition() override;
    void UpdateMRECPosition() override;
    bool IsLoaded(AdsType adsType) override;
    void LoadAd(AdsType adsType) override;
    void ShowAds(AdsType adsType, AdsCallback callback, const std::string& placement) override;
    void Hide(AdsType adsType) override;

    engine::Ref<AdManager> adManger;
    AdsUnitIds adsUnitIds;
    std::map<AdsType, std::unique_ptr<IAdsView>> adsViews;

private:
    void OnSdkStarted();
    int startedToken_ = 0;
};

}  // namespace Vantor::Ads
