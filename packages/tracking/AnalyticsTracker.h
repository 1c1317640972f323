/*
 * Declares the ITracker that TrackingManager::Init builds for TrackerType::Analytics. Construction
 * starts the dependency check, and its answer sets isAvailable through a callback that watches
 * alive_. The sends read that flag, while the collection setting goes to the SDK regardless of it.
 */
#pragma once
// The tracker over the analytics service. Sends nothing (and queues nothing) until the
// service's dependency check has succeeded.
#include <memory>

#include "packages/tracking/ITracker.h"

namespace Ostrel::Tracking {

// The pending callback keeps a raw pointer to this object, so it has to stay at one address; the
// manager holds it by unique_ptr, which moves only the pointer.
class AnalyticsTracker : public ITracker {
public:
    AnalyticsTracker();

    // Empty because the constructor has already started the check.
    void Init() override {}
    void TrackScreen(const std::string& screen) override;
    void TrackEvent(const std::string& eventName) override;
    void TrackEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) override;
    void TrackEvent(const std::string& eventName, const std::string& paramName, int paramValue) override;
    void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                    const std::string& paramName2, const std::string& paramValue2) override;
    void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                    const std::string& paramName2, int paramValue2) override;
    void TrackEvent(const std::string& eventName, const std::string& paramName1, int paramValue1,
                    const std::string& paramName2, int paramValue2) override;
    void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                    const std::string& paramName2, float paramValue2) override;
    void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                    const std::string& paramName2, const std::string& paramValue2, const std::string& paramName3,
                    const std::string& paramValue3) override;
    void TrackEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramValue1,
                    const std::string& paramName2, const std::string& paramValue2, const std::string& paramName3,
                    int paramValue3) override;
    // The overloads with two or three parameters end up here, so a rule added to this one covers
    // them too.
    void TrackEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override;
    void TrackUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void SetCollectDataEnabled(bool isEnabled) override;
    void TrackLevelStart(int level) override;
    void TrackLevelCompleted(int level, int playTime) override;
    void TrackLevelFail(int level, int playTime) override;

    // Records the last choice given to SetCollectDataEnabled; the sends test isAvailable instead.
    bool canCollectData = true;
    // Raised by the dependency callback, and not lowered again by this class.
    bool isAvailable = false;

private:
    // The dependency check may answer after this tracker is gone (a new TrackingManager).
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Ostrel::Tracking
