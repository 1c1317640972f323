#pragma once
#include <string>

#include "engine/services/AdMediationTypes.h"
#include "packages/ads/AdsType.h"
#include "packages/core/EventManager/GameEvent.h"

namespace Vantor::Ads {

// One reused record, raised for every paid impression.
struct AdsRevPaidEvent : Ostrel::Core::GameEvent {
    engine::AdInfo info;
    AdsType adsType = AdsType::Banner;
    std::string adUnitId;
};

}  // namespace Vantor::Ads
