#pragma once

namespace Vantor::Ads {

// Which ad-network module the facade builds; only Mediation has one.
enum class AdsModuleType { Mediation = 0, SecondNetwork = 1 };

}  // namespace Vantor::Ads
