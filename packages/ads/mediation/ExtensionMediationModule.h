#pragma once
#include "engine/math/Vector2.h"
#include "packages/ads/MRECPos.h"

namespace Vantor::Ads {

class ExtensionMediationModule {
public:
    // Top-left corner of a rectangle of `size` (density-independent units) at `mrecPos`, in
    // density-independent units.
    static engine::Vector2 GetPositionBannerExtra(MRECPos mrecPos, engine::Vector2 size);
};

}  // namespace Vantor::Ads
