#pragma once
#include <optional>
#include <string_view>

#include "engine/services/AdMediationTypes.h"

namespace Vantor::Ads {

enum class AdsType { Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3, MREC = 4 };

// The member name ("Banner", "Interstitial", ...); "" for a value outside the enumeration.
const char* ToString(AdsType type);
std::optional<AdsType> ParseAdsType(std::string_view name);
engine::AdFormat ToAdFormat(AdsType type);

}  // namespace Vantor::Ads
