#pragma once
// The facade's authored fields, read from content/ads/AdsConfig.json. Enumeration keys of the
// unit-id maps are member names ("Banner"); the banner colour is [r, g, b, a].
#include <optional>
#include <string>
#include <string_view>

#include "packages/ads/AdsConfig.h"
#include "packages/ads/IAdsModule.h"

namespace Vantor::Ads {

struct AdManagerAsset {
    static constexpr const char* assetPath = "ads/AdsConfig.json";

    AdsNetworkConfig adsNetworkConfig;
    AdsConfig adsConfig;
    AdsUnitIds AndroidUnitId;
    AdsUnitIds IOSUnitId;

    // Nothing (and an error naming the file and the member) when the asset is missing or bad.
    static std::optional<AdManagerAsset> Load(std::string_view path = assetPath);
    static std::optional<AdManagerAsset> Parse(std::string_view text, std::string& error);
    // Copies the fields into a facade before its creation callback runs.
    void ApplyTo(AdManager& manager) const;
};

}  // namespace Vantor::Ads
