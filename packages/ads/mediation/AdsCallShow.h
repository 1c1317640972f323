#pragma once
// Base of the three full-screen views: load state and the reload throttle.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "packages/ads/mediation/AsdStatus.h"
#include "packages/ads/mediation/IAdsView.h"

namespace Vantor::Ads {

class AdsCallShow : public IAdsView {
public:
    ~AdsCallShow() override;

    // True when idle, or when the last request has had no answer for timeCheckLoad seconds.
    bool CanLoadAds();
    // Whole seconds since the last load request.
    std::string ToStringTimeLoad() const;

    engine::Ref<AdManager> adManager;
    std::string adUnit;
    AdsCallback onAdsClosed;
    AsdStatus status = AsdStatus::None;
    engine::WallClock::TimePoint lastLoadAds{};
    float timeCheckLoad = 7;

protected:
    AdsCallShow(AdManager* manager, std::string unit);
    // Runs onAdsClosed through a copy: the callback may show another advertisement, which
    // replaces onAdsClosed while it runs.
    void RunClosedCallback() {
        AdsCallback callback = onAdsClosed;
        if (callback) callback();
    }
    // Whether an interstitial or rewarded advertisement is on screen: only those clear the
    // showing flag when they close (the app-open one never does).
    static bool InterstitialOrRewardedUp();
    int callbackToken_ = 0;  // the SDK subscription, dropped with the view
};

}  // namespace Vantor::Ads
