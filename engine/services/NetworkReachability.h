#pragma once
// Whether the device can reach the internet. A desktop is taken as online unless a test or a
// command-line flag forces it offline.
namespace engine {

enum class NetworkReachabilityState { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class NetworkReachability {
public:
    static NetworkReachabilityState internetReachability();
    static bool IsReachable() { return internetReachability() != NetworkReachabilityState::NotReachable; }
    static void SetForcedOffline(bool offline);
    static bool forcedOffline();
};

}  // namespace engine
