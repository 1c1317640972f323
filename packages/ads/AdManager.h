#pragma once
// The one entry point for advertisements: decides whether a request may be shown (fake flags,
// per-format switches, capping on the wall clock, a full-screen advertisement already up) and
// turns every paid impression into a bus record and an analytics event.
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/services/AdMediationSdk.h"
#include "packages/ads/AdsConfig.h"
#include "packages/ads/AdsRevPaidEvent.h"
#include "packages/ads/IAdsModule.h"
#include "packages/core/Singletons/Singleton.h"

namespace Vantor::Ads {

class AdManager : public Ostrel::Core::SerializedSingleton<AdManager> {
public:
    static constexpr Ostrel::Core::SingletonAttribute singletonAttribute{"AdManger", true};
    // Stands for "running inside the editor": every fake flag is set at start-up.
    static inline bool isEditor = false;
    // The text sent as "ad_platform".
    static constexpr const char* kAdPlatform = engine::AdMediationSdk::kPlatformName;

    void Init() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;

    void InitAdsInGame(bool hasShowBanner);
    void LoadAd(AdsType adsType);
    void Show(AdsType adsType, AdsCallback callback, const std::string& placement);
    void ShowInterstitialAds(const std::string& placement);
    void ShowInterNow(const std::string& placement);
    // `skip` is never called.
    void ShowRewardedVideo(AdsCallback complete, AdsCallback skip, const std::string& placement);
    void ShowAdsOpenFirt();
    void Hide(AdsType adsType);
    bool IsLoaded(AdsType adsType);
    void UpdatePositionBanner(BannerPosition position);
    void UpdatePositionMREC(MRECPos position);

    bool CheckTimeShowInter() const;
    bool CheckTimeShowOpen() const;
    void ReseLastShowIntervalInterFromInter();
    void ReseLastShowIntervalInterFromReward();
    void IsShowingAds(bool isShowing) { isShowingAds = isShowing; }
    void OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward);

    void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& impression, AdsType adsType);
    void OnAdsRevPaid(const engine::AdInfo& impression, const std::string& adUnitId, AdsType adsType);

    const AdsUnitIds& IosUnitId() const { return IOSUnitId; }
    void SetIosUnitId(AdsUnitIds ids) { IOSUnitId = std::move(ids); }
    IAdsModule* adsModule() const { return _adsModule.get(); }

    bool isFakeBanner = false;
    bool isFakeInter = false;
    bool isFakeOpenApp = false;
    bool isFakeReward = false;
    AdsNetworkConfig adsNetworkConfig;
    AdsConfig adsConfig;
    AdsUnitIds AndroidUnitId;
    AdsUnitIds IOSUnitId;
    std::unique_ptr<IAdsModule> _adsModule;
    engine::WallClock::TimePoint lastTimeShowInter{};
    engine::WallClock::TimePoint lastTimeShowReward{};
    engine::WallClock::TimePoint lastTimeShowOpen{};
    engine::WallClock::TimePoint lastTimeCheck{};
    bool isShowingAds = false;
    AdsRevPaidEvent adsRevPaidEvent;

    // Seconds of wall clock since `t`, with fractions (negative when the clock was set back).
    static double SecondsSince(engine::WallClock::TimePoint t);
};

}  // namespace Vantor::Ads
