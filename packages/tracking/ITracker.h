/*
 * The contract between TrackingManager and a tracker: screens, events, user properties, the
 * collection setting and level progress. The manager owns trackers through this type and forwards
 * each of its own calls to the overload with the same parameters. An overload added here therefore
 * needs an implementation in the tracker and a forwarder in the manager.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/services/AnalyticsSdk.h"

namespace Ostrel::Tracking {

using AnalyticsParameter = engine::AnalyticsParameter;

// One analytics tracker; TrackingManager fans every call out to each.
class ITracker {
public:
    // Virtual because the manager deletes trackers through unique_ptr<ITracker>.
    virtual ~ITracker() = default;
    // Called once by the manager, after construction and before the tracker joins its list.
    virtual void Init() = 0;
    virtual void TrackScreen(const std::string& screen) = 0;
    virtual void TrackEvent(const std::string& eventName) = 0;
    virtual void TrackEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) = 0;
    virtual void TrackEvent(const std::string& eventName, const std::string& paramName, int paramValue) = 0;
    virtual void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                            const std::string& paramName2, const std::string& paramValue2) = 0;
    virtual void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                            const std::string& paramName2, int paramValue2) = 0;
    virtual void TrackEvent(const std::string& eventName, const std::string& paramName1, int paramValue1,
                            const std::string& paramName2, int paramValue2) = 0;
    // Pass a float literal such as 1.5f: a plain 1.5 is a double, which converts equally well to
    // int and float, so the call would be ambiguous.
    virtual void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                            const std::string& paramName2, float paramValue2) = 0;
    virtual void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                            const std::string& paramName2, const std::string& paramValue2, const std::string& paramName3,
                            const std::string& paramValue3) = 0;
    virtual void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                            const std::string& paramName2, const std::string& paramValue2, const std::string& paramName3,
                            int paramValue3) = 0;
    virtual void TrackEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void TrackUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
    // Reaches the tracker even when collection is being switched off, unlike the sends.
    virtual void SetCollectDataEnabled(bool isEnabled) = 0;
    // The level calls carry only numbers; each tracker picks its own event names.
    virtual void TrackLevelStart(int level) = 0;
    virtual void TrackLevelCompleted(int level, int playTime) = 0;
    virtual void TrackLevelFail(int level, int playTime) = 0;
};

}  // namespace Ostrel::Tracking
