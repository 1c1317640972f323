#pragma once
#include "engine/services/AdMediationTypes.h"

namespace Vantor::Ads {

// Medium-rectangle placements; the names keep their authored spelling.
enum class MRECPos {
    TopCenter = 0, BottomCenter = 1, CenterLeft = 2, CenterRigh = 3, Centered = 4, TopCenterCenter = 5,
    BottomCenterCenter = 6, CenterCenterLeft = 7, CenterCenterRigh = 8, TopLeft = 9, TopRight = 10,
    BottomLeft = 11, BottomRight = 12,
};

// The SDK's nine banner presets, numbered top left 0 to bottom right 8.
using BannerPosition = engine::AdViewPosition;

}  // namespace Vantor::Ads
