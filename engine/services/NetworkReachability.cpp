#include "engine/services/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>
#include <map>

namespace engine {
namespace {
struct State {
    bool offline = false;
    NetworkReachability::InterfaceSource source;
    bool cached = false;
    bool reachable = false;
    std::chrono::steady_clock::time_point checkedAt;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool NetworkReachability::AnyUsable(const std::vector<NetworkInterface>& interfaces) {
    for (const auto& i : interfaces)
        if (i.up && i.running && !i.loopback && i.hasAddress) return true;
    return false;
}

std::vector<NetworkInterface> NetworkReachability::SystemInterfaces() {
    std::vector<NetworkInterface> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    std::map<std::string, NetworkInterface> byName;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        NetworkInterface& i = byName[a->ifa_name];
        i.name = a->ifa_name;
        i.up = i.up || (a->ifa_flags & IFF_UP);
        i.running = i.running || (a->ifa_flags & IFF_RUNNING);
        i.loopback = i.loopback || (a->ifa_flags & IFF_LOOPBACK);
        if (a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6)) i.hasAddress = true;
    }
    freeifaddrs(list);
    for (auto& [name, i] : byName) out.push_back(std::move(i));
    return out;
}

NetworkReachabilityState NetworkReachability::internetReachability() {
    State& s = S();
    if (s.offline) return NetworkReachabilityState::NotReachable;
    const auto now = std::chrono::steady_clock::now();
    if (!s.cached || now - s.checkedAt >= std::chrono::seconds(1)) {
        s.reachable = AnyUsable(s.source ? s.source() : SystemInterfaces());
        s.cached = true;
        s.checkedAt = now;
    }
    return s.reachable ? NetworkReachabilityState::ReachableViaLocalAreaNetwork : NetworkReachabilityState::NotReachable;
}

void NetworkReachability::SetForcedOffline(bool offline) { S().offline = offline; }
bool NetworkReachability::forcedOffline() { return S().offline; }

void NetworkReachability::SetInterfaceSource(InterfaceSource source) {
    S().source = std::move(source);
    S().cached = false;
}

}  // namespace engine
