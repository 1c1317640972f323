/*
 * Builds the tracker list and fans each send out to it. Init replaces the static list from
 * trackerTypes; a send then goes through ForEach, which applies the collection flag and skips
 * empty slots, and calls the matching ITracker overload. SetEnableUserDataCollected walks the list
 * itself instead. Before the first Init the list is empty and sends have no effect.
 */
#include "packages/tracking/TrackingManager.h"

#include "engine/core/Debug.h"
#include "packages/tracking/AnalyticsTracker.h"

namespace Ostrel::Tracking {

void TrackingManager::Init() {
    // Set first, so the setting is in place when a tracker's constructor starts its check.
    engine::Debug::SetLogEnabled(false);
    // The list is static and outlives a manager, so without this a second Init would send each
    // event twice. Destroying the old trackers also expires their tokens, which makes their late
    // callbacks return early.
    trackers.clear();
    trackers.reserve(trackerTypes.size());
    for (TrackerType type : trackerTypes) {
        // Types without a tracker are skipped: {Analytics, SecondVendor} yields one tracker.
        // Listing Analytics twice would yield two, and double events.
        if (type != TrackerType::Analytics) continue;
        auto tracker = std::make_unique<AnalyticsTracker>();
        tracker->Init();
        trackers.push_back(std::move(tracker));
    }
}

void TrackingManager::SetEnableUserDataCollected(bool isEnabled) {
    // The flag changes before the trackers are told, so a send made during the loop already
    // follows the new choice.
    CanCollectUserData = isEnabled;
    // ForEach would return at once when isEnabled is false, and the trackers would not learn that
    // collection was turned off.
    for (auto& t : trackers)
        if (t) t->SetCollectDataEnabled(isEnabled);
}

void TrackingManager::TrackScreen(const std::string& screen) {
    // Capturing by reference is fine here and below, since ForEach runs the lambda before it
    // returns.
    ForEach([&](ITracker& t) { t.TrackScreen(screen); });
}
void TrackingManager::TrackEvent(const std::string& e) {
    ForEach([&](ITracker& t) { t.TrackEvent(e); });
}
void TrackingManager::TrackEvent(const std::string& e, const std::string& p, const std::string& v) {
    ForEach([&](ITracker& t) { t.TrackEvent(e, p, v); });
}
void TrackingManager::TrackEvent(const std::string& e, const std::string& p, int v) {
    ForEach([&](ITracker& t) { t.TrackEvent(e, p, v); });
}
void TrackingManager::TrackEvent(const std::string& e, const std::string& p1, const std::string& v1, const std::string& p2,
                                 const std::string& v2) {
    ForEach([&](ITracker& t) { t.TrackEvent(e, p1, v1, p2, v2); });
}
void TrackingManager::TrackEvent(const std::string& e, const std::string& p1, const std::string& v1, const std::string& p2, int v2) {
    ForEach([&](ITracker& t) { t.TrackEvent(e, p1, v1, p2, v2); });
}
void TrackingManager::TrackEvent(const std::string& e, const std::string& p1, int v1, const std::string& p2, int v2) {
    ForEach([&](ITracker& t) { t.TrackEvent(e, p1, v1, p2, v2); });
}
void TrackingManager::TrackEvent(const std::string& e, const std::string& p1, const std::string& v1, const std::string& p2,
                                 float v2) {
    ForEach([&](ITracker& t) { t.TrackEvent(e, p1, v1, p2, v2); });
}
void TrackingManager::TrackEvent(const std::string& e, const std::string& p1, const std::string& v1, const std::string& p2,
                                 const std::string& v2, const std::string& p3, const std::string& v3) {
    ForEach([&](ITracker& t) { t.TrackEvent(e, p1, v1, p2, v2, p3, v3); });
}
void TrackingManager::TrackEvent(const std::string& e, const std::string& p1, const std::string& v1, const std::string& p2,
                                 const std::string& v2, const std::string& p3, int v3) {
    ForEach([&](ITracker& t) { t.TrackEvent(e, p1, v1, p2, v2, p3, v3); });
}
void TrackingManager::TrackEvent(const std::string& e, const std::vector<AnalyticsParameter>& list) {
    ForEach([&](ITracker& t) { t.TrackEvent(e, list); });
}
void TrackingManager::TrackUserProperty(const std::string& name, const std::string& value) {
    // User properties fall under the same collection flag as events.
    ForEach([&](ITracker& t) { t.TrackUserProperty(name, value); });
}
void TrackingManager::TrackLevelStart(int level) {
    ForEach([&](ITracker& t) { t.TrackLevelStart(level); });
}
void TrackingManager::TrackLevelCompleted(int level, int playTime) {
    ForEach([&](ITracker& t) { t.TrackLevelCompleted(level, playTime); });
}
void TrackingManager::TrackLevelFail(int level, int playTime) {
    ForEach([&](ITracker& t) { t.TrackLevelFail(level, playTime); });
}

}  // namespace Ostrel::Tracking
