#pragma once
// Whether the device can reach the internet: some interface other than loopback is up and
// running with an address. `--offline` (and tests) force it off; tests may also fake the
// interface list.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachabilityState { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

struct NetworkInterface {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
};

class NetworkReachability {
public:
    // The machine is asked at most once a second: the loading scene checks every frame.
    static NetworkReachabilityState internetReachability();
    static bool IsReachable() { return internetReachability() != NetworkReachabilityState::NotReachable; }
    static void SetForcedOffline(bool offline);
    static bool forcedOffline();

    // The rule applied to an interface list.
    static bool AnyUsable(const std::vector<NetworkInterface>& interfaces);
    // The machine's interfaces (getifaddrs), one entry per name.
    static std::vector<NetworkInterface> SystemInterfaces();
    // AnyUsable over the machine's interfaces, asked without taking the heap where the system allows.
    static bool SystemReachable();
    // Replaces the interface list (tests); an empty function restores the machine's. Clears the cache.
    using InterfaceSource = std::function<std::vector<NetworkInterface>()>;
    static void SetInterfaceSource(InterfaceSource source);
};

}  // namespace engine
