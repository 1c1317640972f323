/*
 * Converts advertisement types to and from their member names, and to the SDK's format type.
 */
#include "packages/ads/AdsType.h"

namespace Vantor::Ads {

const char* ToString(AdsType type) {
    switch (type) {
        case AdsType::Banner: return "Banner";
        case AdsType::Interstitial: return "Interstitial";
        case AdsType::Rewarded: return "Rewarded";
        case AdsType::AppOpen: return "AppOpen";
        case AdsType::MREC: return "MREC";
    }
    return "";
}

// Compares with ToString's own text, so a new member must join this list as well as that switch.
std::optional<AdsType> ParseAdsType(std::string_view name) {
    for (AdsType t : {AdsType::Banner, AdsType::Interstitial, AdsType::Rewarded, AdsType::AppOpen, AdsType::MREC})
        if (name == ToString(t)) return t;
    return std::nullopt;
}

// Converts by number, so both enumerations must keep matching values.
engine::AdFormat ToAdFormat(AdsType type) { return static_cast<engine::AdFormat>(static_cast<int>(type)); }

}  // namespace Vantor::Ads
