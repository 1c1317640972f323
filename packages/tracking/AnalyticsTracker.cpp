/*
 * Forwards screens, events and user properties to the analytics SDK once its dependency check has
 * answered Available. The constructor starts that check and its callback raises isAvailable, which
 * gates the sends; earlier calls are dropped. The overloads with two or three parameters build a
 * list and go through the vector overload, while the shorter ones call the SDK directly. The level
 * methods fix the event and parameter names.
 */
#include "packages/tracking/AnalyticsTracker.h"

#include <string>

#include "engine/core/Debug.h"
#include "packages/tracking/TrackingManager.h"

namespace Ostrel::Tracking {

using engine::AnalyticsSdk;

AnalyticsTracker::AnalyticsTracker() {
    canCollectData = true;
    // The callback holds a weak reference, so it does not prolong the token's life. Once the
    // tracker is destroyed the token expires.
    std::weak_ptr<bool> alive = alive_;
    AnalyticsSdk::CheckAndFixDependenciesAsync([this, alive](engine::AnalyticsDependencyStatus status) {
        // Must stay ahead of every use of a member, since this may already dangle here.
        if (alive.expired()) return;
        if (status != engine::AnalyticsDependencyStatus::Available) {
            engine::Debug::LogError(std::string("Could not resolve all analytics dependencies: ") + engine::ToString(status));
            // isAvailable stays false, so this tracker sends nothing from then on; the check is
            // not repeated here.
            return;
        }
        engine::Debug::Log("Analytics initialized");
        isAvailable = true;
        // The manager can be absent when the answer comes, hence the null test.
        if (TrackingManager* m = TrackingManager::Instance()) m->analytics_init = true;
    });
}

void AnalyticsTracker::TrackScreen(const std::string& screen) {
    if (!isAvailable) return;
    AnalyticsSdk::LogEvent(AnalyticsSdk::kEventScreenView, AnalyticsSdk::kParameterScreenName, screen);
}

void AnalyticsTracker::TrackEvent(const std::string& e) {
    if (!isAvailable) return;
    AnalyticsSdk::LogEvent(e);
}

void AnalyticsTracker::TrackEvent(const std::string& e, const std::string& p, const std::string& v) {
    if (!isAvailable) return;
    AnalyticsSdk::LogEvent(e, p, v);
}

void AnalyticsTracker::TrackEvent(const std::string& e, const std::string& p, int v) {
    if (!isAvailable) return;
    AnalyticsSdk::LogEvent(e, p, std::int64_t{v});
}

void AnalyticsTracker::TrackEvent(const std::string& e, const std::string& p1, const std::string& v1, const std::string& p2,
                                  const std::string& v2) {
    // No gate is needed here, because the vector overload tests isAvailable.
    TrackEvent(e, std::vector<AnalyticsParameter>{{p1, v1}, {p2, v2}});
}

void AnalyticsTracker::TrackEvent(const std::string& e, const std::string& p1, const std::string& v1, const std::string& p2, int v2) {
    TrackEvent(e, std::vector<AnalyticsParameter>{{p1, v1}, {p2, v2}});
}

void AnalyticsTracker::TrackEvent(const std::string& e, const std::string& p1, int v1, const std::string& p2, int v2) {
    TrackEvent(e, std::vector<AnalyticsParameter>{{p1, v1}, {p2, v2}});
}

void AnalyticsTracker::TrackEvent(const std::string& e, const std::string& p1, const std::string& v1, const std::string& p2,
                                  float v2) {
    // The float is widened to double for the parameter, so 0.1f arrives as about 0.1000000015.
    TrackEvent(e, std::vector<AnalyticsParameter>{{p1, v1}, {p2, static_cast<double>(v2)}});
}

void AnalyticsTracker::TrackEvent(const std::string& e, const std::string& p1, const std::string& v1, const std::string& p2,
                                  const std::string& v2, const std::string& p3, const std::string& v3) {
    TrackEvent(e, std::vector<AnalyticsParameter>{{p1, v1}, {p2, v2}, {p3, v3}});
}

void AnalyticsTracker::TrackEvent(const std::string& e, const std::string& p1, const std::string& v1, const std::string& p2,
                                  const std::string& v2, const std::string& p3, int v3) {
    TrackEvent(e, std::vector<AnalyticsParameter>{{p1, v1}, {p2, v2}, {p3, v3}});
}

void AnalyticsTracker::TrackEvent(const std::string& e, const std::vector<AnalyticsParameter>& params) {
    if (!isAvailable) return;
    // An empty list goes out as the plain event, without a parameter argument.
    if (params.empty())
        AnalyticsSdk::LogEvent(e);
    else
        AnalyticsSdk::LogEvent(e, params);
}

void AnalyticsTracker::TrackUserProperty(const std::string& name, const std::string& value) {
    if (!isAvailable) return;
    AnalyticsSdk::SetUserProperty(name, value);
}

void AnalyticsTracker::SetCollectDataEnabled(bool isEnabled) {
    canCollectData = isEnabled;
    // Not gated by isAvailable, so a choice made before the check finishes is still passed on.
    AnalyticsSdk::SetAnalyticsCollectionEnabled(isEnabled);
}

// The level is sent as text: level 7 becomes "7".
void AnalyticsTracker::TrackLevelStart(int level) { TrackEvent("play_level", "level", std::to_string(level)); }

void AnalyticsTracker::TrackLevelCompleted(int level, int playTime) {
    // The argument types select the text and int overload: (7, 42) sends level "7" as text and
    // play_time 42 as a number.
    TrackEvent("finish_level", "level", std::to_string(level), "play_time", playTime);
}

void AnalyticsTracker::TrackLevelFail(int level, int playTime) {
    TrackEvent("fail_level", "level", std::to_string(level), "play_time", playTime);
}

}  // namespace Ostrel::Tracking
