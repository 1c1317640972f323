#pragma once
// Stand-in for the attribution service: it receives one ad-revenue record per paid impression,
// logs it and keeps it for tests.
#include <string>
#include <vector>

namespace engine {

struct AdRevenueRecord {
    std::string adPlatform;
    std::string currency;
    double revenue = 0;
    std::string adUnitId;
    std::string networkName;
    std::string placementId;
};

class AttributionSdk {
public:
    // The name under which the attribution service knows the local mediation platform.
    static constexpr const char* kAdRevenueSourceMediation = "local_mediation";

    static void TrackAdRevenue(const AdRevenueRecord& record);
    static const std::vector<AdRevenueRecord>& records();
    static void Reset();
};

}  // namespace engine
