/*
 * Creates, places, shows and hides the medium-rectangle advertisement through the SDK. Load runs
 * from the constructor, places the rectangle and subscribes to its events, and UpdatePosition
 * moves it later through the same Place code. Positions known to the SDK go out as presets, the
 * others as computed coordinates. The facade's settings are read on each call, so a changed switch
 * or position counts from the next one.
 */
#include "packages/ads/mediation/MRECView.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/services/AdMediationSdk.h"
#include "packages/ads/AdManager.h"
#include "packages/ads/mediation/ExtensionMediationModule.h"
#include "packages/tracking/TrackingManager.h"

namespace Vantor::Ads {

using engine::AdFormat;
using engine::AdMediationSdk;
using engine::AdViewPosition;
using Ostrel::Tracking::TrackingManager;

namespace {
// Width and height in density-independent units, needed only to compute coordinates for positions
// without a preset.
constexpr engine::Vector2 kMRecSize{300, 250};

// Matched by name because the numbers differ: TopCenter is 0 in MRECPos, while 0 among the presets
// is top left. TopCenterCenter, BottomCenterCenter, CenterCenterLeft and CenterCenterRigh have no
// preset and give nothing.
std::optional<AdViewPosition> PresetOf(MRECPos p) {
    switch (p) {
        case MRECPos::TopLeft: return AdViewPosition::TopLeft;
        case MRECPos::TopCenter: return AdViewPosition::TopCenter;
        case MRECPos::TopRight: return AdViewPosition::TopRight;
        case MRECPos::Centered: return AdViewPosition::Centered;
        case MRECPos::CenterLeft: return AdViewPosition::CenterLeft;
        case MRECPos::CenterRigh: return AdViewPosition::CenterRight;
        case MRECPos::BottomLeft: return AdViewPosition::BottomLeft;
        case MRECPos::BottomCenter: return AdViewPosition::BottomCenter;
        case MRECPos::BottomRight: return AdViewPosition::BottomRight;
        default: return std::nullopt;
    }
}
}  // namespace

MRECView::MRECView(AdManager* manager, std::string unit) : adManager(manager), adUnit(std::move(unit)) { Load(); }

MRECView::~MRECView() {
    // The revenue callback holds `this`, so it must go with the view; 0 means Load never
    // subscribed.
    if (callbackToken_) AdMediationSdk::Unsubscribe(callbackToken_);
}

// Shared by creation and moving, so both resolve a position the same way. False means the facade
// is gone or the position is out of range, and the SDK was not called.
bool MRECView::Place(bool create) {
    AdManager* m = adManager.get();
    if (!m) return false;
    const MRECPos pos = m->adsConfig.mrecPosition;
    const int raw = static_cast<int>(pos);
    // The bounds are the first and last members of MRECPos, so a new member must raise the upper
    // one. Without this check a stray number would reach the coordinate branch and land top left.
    if (raw < 0 || raw > 12) return false;
    if (auto preset = PresetOf(pos)) {
        create ? AdMediationSdk::CreateMRec(adUnit, *preset) : AdMediationSdk::UpdateMRecPosition(adUnit, *preset);
    } else {
        // On a 1080 by 1920 screen at density 2, BottomCenterCenter gives x = (540 - 300) / 2 =
        // 120 and y = (1440 - 250) / 2 = 595.
        engine::Vector2 p = ExtensionMediationModule::GetPositionBannerExtra(pos, kMRecSize);
        create ? AdMediationSdk::CreateMRec(adUnit, p.x, p.y) : AdMediationSdk::UpdateMRecPosition(adUnit, p.x, p.y);
    }
    return true;
}

void MRECView::Load() {
    AdManager* m = adManager.get();
    // An empty unit id stops here, before anything is created or subscribed.
    if (!m || !m->adsConfig.shouldShowMREC || adUnit.empty()) return;
    engine::Debug::Log("Load_MREC");
    Place(true);
    // Subscribed once: a second Load must not double every revenue report.
    if (!callbackToken_) {
        engine::AdCallbacks cb;
        cb.onLoaded = [](const std::string&, const engine::AdInfo&) { engine::Debug::Log("Load MREC Success"); };
        cb.onLoadFailed = [](const std::string&, const engine::AdErrorInfo&) {};
        cb.onClicked = [](const std::string&, const engine::AdInfo&) {};
        cb.onRevenuePaid = [this](const std::string&, const engine::AdInfo& info) {
            if (AdManager* mm = adManager.get()) mm->OnAdRevenuePaidEvent(adUnit, info, AdsType::MREC);
        };
        callbackToken_ = AdMediationSdk::Subscribe(AdFormat::MREC, std::move(cb));
    }
    TrackingManager::TrackEvent("AdsMREC_CallLoad");
}

// The callback is not used: this format reports no closing.
void MRECView::Show(AdsCallback, const std::string& placement) {
    AdManager* m = adManager.get();
    if (!m || !m->adsConfig.shouldShowMREC) return;
    engine::Debug::Log("Show_MREC");
    AdMediationSdk::ShowMRec(adUnit);
    TrackingManager::TrackEvent("AdsMREC_CallShow", "placement", placement);
}

void MRECView::Hide() {
    AdManager* m = adManager.get();
    if (!m || !m->adsConfig.shouldShowMREC) return;
    AdMediationSdk::HideMRec(adUnit);
}

// Reads the position from the facade's settings, which must hold the new value before this call.
void MRECView::UpdatePosition() { Place(false); }

}  // namespace Vantor::Ads
