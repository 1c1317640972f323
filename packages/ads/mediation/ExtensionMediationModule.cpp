/*
 * Works out where the top-left corner of a rectangle goes for a named screen position. The size is
 * scaled up by the density, placed against the screen's width and height, and the result is scaled
 * back down.
 */
#include "packages/ads/mediation/ExtensionMediationModule.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/DeviceInfo.h"

namespace Vantor::Ads {

engine::Vector2 ExtensionMediationModule::GetPositionBannerExtra(MRECPos mrecPos, engine::Vector2 size) {
    const float w = static_cast<float>(engine::DeviceInfo::screenWidth());
    const float h = static_cast<float>(engine::DeviceInfo::screenHeight());
    float d = engine::AdMediationSdk::screenDensity();
    // Refuses zero, negative, infinite and NaN densities.
    if (!(std::isfinite(d) && d > 0)) {
        // The result is divided by the density.
        engine::Debug::LogError("[ExtensionMediationModule] screen density is not positive; 1 is used");
        d = 1;
    }
    const float sx = size.x * d, sy = size.y * d;
    float x = 0, y = 0;
    switch (mrecPos) {
        case MRECPos::TopCenter: x = w / 2 - sx / 2; y = 0; break;
        case MRECPos::BottomCenter: x = w / 2 - sx / 2; y = h - sy; break;
        case MRECPos::CenterLeft: x = 0; y = h / 2 - sy / 2; break;
        case MRECPos::CenterRigh: x = w - sx; y = h / 2 - sy / 2; break;
        case MRECPos::Centered: x = w / 2 - sx / 2; y = h / 2 - sy / 2; break;
        // Centres the rectangle on the line a quarter of the way down. On a 1080 by 1920 screen at
        // density 2, a 300 by 250 rectangle scales to 600 by 500, so x = 540 - 300 = 240 and y =
        // 480 - 250 = 230, returned as (120, 115).
        case MRECPos::TopCenterCenter: x = w / 2 - sx / 2; y = h / 4 - sy / 2; break;
        case MRECPos::BottomCenterCenter: x = w / 2 - sx / 2; y = 3 * h / 4 - sy / 2; break;
        case MRECPos::CenterCenterLeft: x = w / 4 - sx / 2; y = h / 2 - sy / 2; break;
        case MRECPos::CenterCenterRigh: x = 3 * w / 4 - sx / 2; y = h / 2 - sy / 2; break;
        case MRECPos::TopRight: x = w - sx; y = 0; break;
        case MRECPos::BottomLeft: x = 0; y = h - sy; break;
        case MRECPos::BottomRight: x = w - sx; y = h - sy; break;
        case MRECPos::TopLeft:
        // A value outside the enumeration lands in the top-left corner too.
        default: x = 0; y = 0; break;
    }
    return {x / d, y / d};
}

}  // namespace Vantor::Ads
