#pragma once

namespace Ostrel::Tracking {

// Which trackers TrackingManager builds. Only Analytics has a tracker in this system.
enum class TrackerType { Analytics = 0, SecondVendor = 1 };

}  // namespace Ostrel::Tracking
