#pragma once
#include "engine/core/Object.h"
#include "packages/ads/mediation/IAdsView.h"

namespace Vantor::Ads {

// The medium rectangle, 300 x 250 density-independent units. Never reports loaded.
class MRECView : public IAdsView {
public:
    MRECView(AdManager* manager, std::string unit);
    ~MRECView() override;

    void Load() override;
    void CheckLoad() override {}
    bool IsAdsLoaded() override { return false; }
    void Show(AdsCallback callback, const std::string& placement) override;
    void Hide() override;
    void UpdatePosition();

    engine::Ref<AdManager> adManager;
    std::string adUnit;

private:
    // False for a value outside the enumeration: nothing is created or moved.
    bool Place(bool create);
    int callbackToken_ = 0;
};

}  // namespace Vantor::Ads
