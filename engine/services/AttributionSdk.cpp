/*
 * Appends each ad-revenue record to one static list and logs it. The list grows until Reset, and
 * records() returns a reference to it, so later calls change what its caller sees.
 */
#include "engine/services/AttributionSdk.h"

#include "engine/core/Debug.h"

namespace engine {
namespace {
std::vector<AdRevenueRecord>& Records() {
    static std::vector<AdRevenueRecord> r;
    return r;
}
}  // namespace

void AttributionSdk::TrackAdRevenue(const AdRevenueRecord& r) {
    Records().push_back(r);
    Debug::LogFormat("[Attribution] ad revenue {} {} from {} ({}), unit {}, placement {}", r.revenue, r.currency, r.adPlatform,
                     r.networkName, r.adUnitId, r.placementId);
}

const std::vector<AdRevenueRecord>& AttributionSdk::records() { return Records(); }
void AttributionSdk::Reset() { Records().clear(); }

}  // namespace engine
