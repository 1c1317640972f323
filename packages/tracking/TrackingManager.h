/*
 * Declares the singleton that owns the trackers and the collection flag. Both are static, so sends
 * need no instance, while trackerTypes and analytics_init belong to the instance. Init turns
 * trackerTypes into trackers; after that each send passes through ForEach. A tracker may still
 * drop the call, as AnalyticsTracker does until its dependency check succeeds.
 */
#pragma once
// Sends analytics events and user properties to every tracker while the user allows data
// collection. The sends are static so any component reaches them with one call.
#include <memory>
#include <string>
#include <vector>

#include "packages/core/Singletons/Singleton.h"
#include "packages/tracking/ITracker.h"
#include "packages/tracking/TrackerType.h"

namespace Ostrel::Tracking {

class TrackingManager : public Ostrel::Core::Singleton<TrackingManager> {
public:
    static constexpr Ostrel::Core::SingletonAttribute singletonAttribute{"TrackingManager", true};
    // One below the -4999 of RemoteConfigManager, so the two sit next to each other in the order.
    int ExecutionOrder() const override { return -5000; }

    void Init() override;

    static void SetEnableUserDataCollected(bool isEnabled);
    static void TrackScreen(const std::string& screen);
    static void TrackEvent(const std::string& eventName);
    static void TrackEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    static void TrackEvent(const std::string& eventName, const std::string& paramName, int paramValue);
    static void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                           const std::string& paramName2, const std::string& paramValue2);
    static void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                           const std::string& paramName2, int paramValue2);
    static void TrackEvent(const std::string& eventName, const std::string& paramName1, int paramValue1,
                           const std::string& paramName2, int paramValue2);
    static void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                           const std::string& paramName2, float paramValue2);
    static void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                           const std::string& paramName2, const std::string& paramValue2, const std::string& paramName3,
                           const std::string& paramValue3);
    static void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                           const std::string& paramName2, const std::string& paramValue2, const std::string& paramName3,
                           int paramValue3);
    static void TrackEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameterList);
    static void TrackUserProperty(const std::string& propertyName, const std::string& propertyValue);
    static void TrackLevelStart(int level);
    static void TrackLevelCompleted(int level, int playTime);
    static void TrackLevelFail(int level, int playTime);

    // Set by the AnalyticsTracker callback when its check succeeds; it stays false after a failed
    // check.
    bool analytics_init = false;
    // Read only by Init, so a later change has no effect until Init runs again.
    std::vector<TrackerType> trackerTypes{TrackerType::Analytics};

    // Owns the trackers beyond the life of any one manager, until Init clears the list or the
    // program ends.
    static inline std::vector<std::unique_ptr<ITracker>> trackers;
    // Starts true, so sends are allowed until SetEnableUserDataCollected(false) is called. The
    // choice lives in memory only; nothing in this class stores it.
    static inline bool CanCollectUserData = true;

private:
    // Runs fn on each tracker in list order, on the calling thread. The reference is meant for
    // that one call and must not be kept, since Init destroys the trackers.
    template <class Fn>
    static void ForEach(Fn&& fn) {
        // Tested once per send, so a change made by a tracker during the loop applies from the
        // next send.
        if (!CanCollectUserData) return;
        // By index, re-reading the count each time, so a call that rebuilds the list cannot leave a stale iterator.
        for (std::size_t i = 0; i < trackers.size(); ++i)
            if (trackers[i]) fn(*trackers[i]);
    }
};

}  // namespace Ostrel::Tracking
