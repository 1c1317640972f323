/*
 * Starts the ad-mediation SDK and passes requests for an ad format on to the view that handles it.
 * Init subscribes to the SDK's started event and then initializes it, and the event requests the
 * app-open format. LoadAd creates the view of a format on the first request, and the remaining
 * methods look it up through GetAdView and do nothing while it is missing. The adsViews map owns
 * the views, so pointers from GetAdView last until the next Init or the module's end.
 */
#include "packages/ads/mediation/MediationModule.h"

#include "engine/core/Debug.h"
#include "engine/services/AdMediationSdk.h"
#include "packages/ads/AdManager.h"
#include "packages/ads/mediation/AOAView.h"
#include "packages/ads/mediation/BannerView.h"
#include "packages/ads/mediation/InterstitialView.h"
#include "packages/ads/mediation/MRECView.h"
#include "packages/ads/mediation/RewardView.h"

namespace Vantor::Ads {

using engine::AdMediationSdk;

MediationModule::~MediationModule() {
    // The subscribed lambda holds this, so it must be gone before the module is. A token of 0
    // means no subscription was made.
    if (startedToken_) AdMediationSdk::Unsubscribe(startedToken_);
}

void MediationModule::Init(AdManager* adManager, const AdsUnitIds& androidUnitIds, const AdsUnitIds&,
                           const std::vector<std::string>& others) {
    adManger = adManager;
    adsViews.clear();
    adsUnitIds = androidUnitIds;  // this build never runs on iOS
    // A repeated Init drops the earlier subscription first, otherwise one SDK start would run
    // OnSdkStarted twice.
    if (startedToken_) AdMediationSdk::Unsubscribe(startedToken_);
    // Subscribed before InitializeSdk, so a start reported during that call is not missed.
    startedToken_ = AdMediationSdk::SubscribeInitialized([this](const engine::AdSdkConfiguration&) { OnSdkStarted(); });
    if (others.empty() || others.front().empty()) {
        engine::Debug::LogError("[MediationModule] the network extras hold no SDK key; advertisements are off");
        return;
    }
    AdMediationSdk::SetSdkKey(others.front());
    AdMediationSdk::InitializeSdk();
}

void MediationModule::OnSdkStarted() {
    AdManager* m = adManger.get();
    if (m && m->adsConfig.isTestAds) AdMediationSdk::ShowMediationDebugger();
    LoadAd(AdsType::AppOpen);
}

IAdsView* MediationModule::GetAdView(AdsType adsType) {
    auto it = adsViews.find(adsType);
    return it == adsViews.end() ? nullptr : it->second.get();
}

// Banner and medium rectangle are left out. A format joins this polling once LoadAd has made its
// view.
void MediationModule::Update() {
    for (AdsType t : {AdsType::AppOpen, AdsType::Interstitial, AdsType::Rewarded})
        if (IAdsView* v = GetAdView(t)) v->CheckLoad();
}

void MediationModule::UpdateBannerPosition() {
    // The cast of a null pointer is null, so a missing view and a view of another class are both
    // skipped.
    if (auto* v = dynamic_cast<BannerView*>(GetAdView(AdsType::Banner))) v->UpdatePosition();
}

void MediationModule::UpdateMRECPosition() {
    if (auto* v = dynamic_cast<MRECView*>(GetAdView(AdsType::MREC))) v->UpdatePosition();
}

bool MediationModule::IsLoaded(AdsType adsType) {
    IAdsView* v = GetAdView(adsType);
    return v && v->IsAdsLoaded();
}

void MediationModule::LoadAd(AdsType adsType) {
    if (IAdsView* v = GetAdView(adsType)) {
        if (v->IsAdsLoaded()) {
            engine::Debug::Log(std::string("AdView Has+") + ToString(adsType));
        } else {
            v->Load();
            // Written after the request even if the view declined it, as RewardView::Load does
            // when CanLoadAds refuses.
            engine::Debug::Log(std::string("AdView Null: Start Load Asd +") + ToString(adsType));
        }
        return;
    }
    auto id = adsUnitIds.find(adsType);
    // The medium rectangle's view may exist without an id: its load then does nothing.
    if (id == adsUnitIds.end() || (id->second.empty() && adsType != AdsType::MREC)) {
        engine::Debug::LogError(std::string("[MediationModule] no ad-unit id for ") + ToString(adsType));
        return;
    }
    AdManager* m = adManger.get();
    std::unique_ptr<IAdsView> view;
    switch (adsType) {
        case AdsType::Banner: view = std::make_unique<BannerView>(m, id->second); break;
        case AdsType::Interstitial: view = std::make_unique<InterstitialView>(m, id->second); break;
        case AdsType::Rewarded: view = std::make_unique<RewardView>(m, id->second); break;
        case AdsType::AppOpen: view = std::make_unique<AOAView>(m, id->second); break;
        case AdsType::MREC: view = std::make_unique<MRECView>(m, id->second); break;
    }
    // Stays null for a value the switch does not know, which keeps empty entries out of the map. A
    // RewardView starts its own load on construction, so no Load call follows here.
    if (view) adsViews[adsType] = std::move(view);
}

void MediationModule::ShowAds(AdsType adsType, AdsCallback callback, const std::string& placement) {
    if (IAdsView* v = GetAdView(adsType)) v->Show(std::move(callback), placement);
}

void MediationModule::Hide(AdsType adsType) {
    if (IAdsView* v = GetAdView(adsType)) v->Hide();
}

}  // namespace Vantor::Ads
